// The PL/SQL benchmark script: packages with bodies, nested blocks, long
// expressions, embedded SQL, comments and strings.
#include <string>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"
#include "bench.h"

namespace bench {
namespace {

const char *const kTables[] = {"EMP", "DEPT", "PAYROLL", "LEDGER", "ORDERS", "ITEMS", "AUDIT_LOG"};
// Column names for var() and col(). var() prefixes them with L_, and declarations() declares a
// local for each of these eight, so a pick of AMOUNT yields L_AMOUNT, a name every generated
// function and procedure declares.
const char *const kColumns[] = {"ID", "NAME", "SALARY", "DEPT_ID", "STATUS", "CREATED_AT", "AMOUNT", "CODE"};
const char *const kFuncs[] = {"NVL", "GREATEST", "LEAST", "ROUND", "TRUNC", "SUBSTR", "UPPER", "TO_CHAR"};
const char *const kScalarTypes[] = {"NUMBER", "PLS_INTEGER", "VARCHAR2(200)", "DATE", "BOOLEAN", "NUMBER(12, 2)"};

// Appends PL/SQL text to a caller's string. Every random choice is drawn from the caller's Rng, in
// the order the calls happen. The same seed and the same sequence of package() calls therefore
// give the same text byte for byte, and any change to the order of draws changes the whole script.
class ScriptWriter {
public:
    // Keeps references only: the string and the Rng must outlive the writer.
    ScriptWriter(std::string &out, Rng &rng) : o_(out), r_(rng) {}

    // Chooses 3 to 5 procedures and 2 or 3 functions per package. It writes the spec before the
    // body because both read procs_ and funcs_, and the body must define exactly the subprograms
    // the spec declared. A line holding a lone slash follows each of the two units.
    void package(int n)
    {
        pkg_ = "PKG_" + std::to_string(n);
        procs_ = 3 + r_.below(3);
        funcs_ = 2 + r_.below(2);
        spec();
        o_ += "/\n\n";
        packageBody();
        o_ += "/\n\n";
    }

private:
    std::string &o_;
    Rng &r_;
    std::string pkg_;
    int procs_ = 0;
    int funcs_ = 0;
    // Nesting level used by line(): two spaces per level, raised and lowered in pairs around each
    // nested part.
    int indent_ = 0;

    // Every generated line passes through here, so indentation and the newline are added in one
    // place; an empty string yields a blank line.
    void line(const std::string &s)
    {
        o_.append(static_cast<std::size_t>(indent_) * 2, ' ');
        o_ += s;
        o_ += '\n';
    }
    // Whole numbers 0 to 999, as decimal text.
    std::string num() { return std::to_string(r_.below(1000)); }
    std::string var() { return std::string("L_") + r_.pick(kColumns); }
    std::string col() { return r_.pick(kColumns); }

    void spec()
    {
        line("-- " + pkg_ + ": payroll rules, generated for timing");
        line("CREATE OR REPLACE PACKAGE APP." + pkg_ + " AUTHID DEFINER AS");
        indent_++;
        line("/* Limits and defaults");
        line("   shared by every caller. */");
        line("C_MAX_ROWS CONSTANT PLS_INTEGER := " + num() + ";");
        line("C_LABEL CONSTANT VARCHAR2(30) DEFAULT 'it''s " + pkg_ + "';");
        line("TYPE T_REC IS RECORD (ID NUMBER, NAME VARCHAR2(100), SALARY NUMBER(12, 2) DEFAULT 0);");
        line("TYPE T_TAB IS TABLE OF T_REC INDEX BY PLS_INTEGER;");
        line("TYPE T_IDS IS TABLE OF NUMBER;");
        line("TYPE T_NAMES IS VARRAY(50) OF VARCHAR2(30);");
        line("TYPE T_CUR IS REF CURSOR RETURN EMP%ROWTYPE;");
        line("SUBTYPE T_MONEY IS NUMBER(12, 2);");
        line("E_LIMIT EXCEPTION;");
        line("PRAGMA EXCEPTION_INIT(E_LIMIT, -20001);");
        line("G_COUNTER PLS_INTEGER := 0;");
        // Headings come from the same helpers the body uses, so each declaration matches its
        // definition text exactly.
        for (int i = 0; i < procs_; i++) line(procHeading(i) + ";");
        for (int i = 0; i < funcs_; i++) line(funcHeading(i) + ";");
        indent_--;
        line("END " + pkg_ + ";");
    }

    // The parameter list is the same for every i; only the number in the name differs. A fixed
    // list keeps the spec and body in step without storing anything per subprogram.
    std::string procHeading(int i)
    {
        return "PROCEDURE DO_" + std::to_string(i) +
               " (P_ID IN NUMBER, P_NAME VARCHAR2, P_TOTAL OUT NUMBER, P_ROWS IN OUT NOCOPY T_TAB,"
               " P_FLAG IN BOOLEAN := TRUE, P_NOTE OUT NOCOPY VARCHAR2, P_LIMIT IN PLS_INTEGER DEFAULT 10)";
    }
    std::string funcHeading(int i)
    {
        return "FUNCTION CALC_" + std::to_string(i) +
               " (P_BASE IN NUMBER, P_RATE IN NUMBER DEFAULT 1.5, P_DEPT IN OUT DEPT.ID%TYPE)"
               " RETURN NUMBER";
    }

    // Functions are written before procedures, each with its own locals. The body ends with an
    // initialization section that sets both package globals.
    void packageBody()
    {
        line("CREATE OR REPLACE PACKAGE BODY APP." + pkg_ + " AS");
        indent_++;
        line("G_LAST_RUN DATE;");
        line("CURSOR C_EMP (P_DEPT NUMBER) RETURN EMP%ROWTYPE IS");
        line("  SELECT * FROM EMP WHERE DEPT_ID = P_DEPT AND STATUS <> 'X' ORDER BY NAME;");
        for (int i = 0; i < funcs_; i++) function(i);
        for (int i = 0; i < procs_; i++) procedure(i);
        indent_--;
        line("BEGIN");
        indent_++;
        line("G_LAST_RUN := SYSDATE;");
        line("G_COUNTER := 0;");
        indent_--;
        line("END " + pkg_ + ";");
    }

    // Thirteen locals, including one for each entry of kColumns, so any name var() draws is
    // declared.
    void declarations()
    {
        line("L_ID NUMBER := 0;");
        line("L_NAME VARCHAR2(200);");
        line("L_SALARY NUMBER(12, 2) := 0;");
        line("L_DEPT_ID DEPT.ID%TYPE;");
        line("L_STATUS VARCHAR2(1) := 'A';");
        line("L_CREATED_AT DATE := SYSDATE;");
        line("L_AMOUNT T_MONEY := 0;");
        line("L_CODE VARCHAR2(30) NOT NULL := 'NONE';");
        line("L_OK BOOLEAN := FALSE;");
        line("L_ROW EMP%ROWTYPE;");
        line("L_IDS T_IDS := T_IDS();");
        line("L_SQL VARCHAR2(4000);");
        line("L_CUR T_CUR;");
    }

    // The body has 4 to 7 statements at nesting depth 0, followed by a RETURN whose expression
    // nests at most three levels.
    void function(int i)
    {
        line(funcHeading(i) + " IS");
        indent_++;
        declarations();
        indent_--;
        line("BEGIN");
        indent_++;
        statements(4 + r_.below(4), 0);
        line("RETURN " + expr(3) + ";");
        indent_--;
        handlers();
        line("END CALC_" + std::to_string(i) + ";");
        line("");
    }

    // The nested LOG_IT is declared after the locals, so the statements and handlers below can
    // call it. The body has 8 to 13 statements, starting at depth 0.
    void procedure(int i)
    {
        line(procHeading(i) + " IS");
        indent_++;
        declarations();
        line("PROCEDURE LOG_IT (P_TEXT IN VARCHAR2) IS");
        line("BEGIN");
        line("  INSERT INTO AUDIT_LOG (ID, TEXT, CREATED_AT) VALUES (AUDIT_SEQ.NEXTVAL, P_TEXT, SYSDATE);");
        line("END LOG_IT;");
        indent_--;
        line("BEGIN");
        indent_++;
        statements(8 + r_.below(6), 0);
        indent_--;
        handlers();
        line("END DO_" + std::to_string(i) + ";");
        line("");
    }

    // Function and procedure bodies share the same three handlers.
    void handlers()
    {
        line("EXCEPTION");
        indent_++;
        line("WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN");
        line("  P_NOTE := 'lookup failed: ' || SQLERRM;");
        line("WHEN E_LIMIT THEN");
        line("  ROLLBACK;");
        line("  RAISE;");
        line("WHEN OTHERS THEN");
        line("  LOG_IT(P_TEXT => 'error ' || TO_CHAR(SQLCODE));");
        line("  RAISE_APPLICATION_ERROR(-20000, 'unexpected: ' || SQLERRM, TRUE);");
        indent_--;
    }

    // Operands and expressions. Depth bounds the nesting.
    std::string operand(int depth)
    {
        // At depth 0 only cases 0 to 4 can be drawn, and none of them recurse, so the nesting
        // ends. Above 0, cases 5 to 8 recurse with depth minus one. For example, expr(3) can reach
        // an operand at depth 0 at most three calls down.
        switch (r_.below(depth > 0 ? 9 : 5)) {
        case 0: return var();
        case 1: return num();
        case 2: return num() + "." + std::to_string(r_.below(100));
        case 3: return "P_ROWS(" + var() + ")." + col();
        case 4: return "P_BASE";
        case 5: return std::string(r_.pick(kFuncs)) + "(" + expr(depth - 1) + ", " + expr(depth - 1) + ")";
        case 6: return "CALC_0(P_BASE => " + expr(depth - 1) + ", P_RATE => " + num() + ", P_DEPT => L_DEPT_ID)";
        case 7: return "(" + expr(depth - 1) + ")";
        default:
            return "CASE WHEN " + cond(depth - 1) + " THEN " + expr(depth - 1) + " WHEN " + cond(depth - 1) +
                   " THEN " + num() + " ELSE " + expr(depth - 1) + " END";
        }
    }
    // One operand followed by 0 to 3 more. The addition operator is listed twice, so it is drawn 2
    // times in 5.
    std::string expr(int depth)
    {
        static const char *const ops[] = {" + ", " - ", " * ", " / ", " + "};
        std::string e = operand(depth);
        int n = r_.below(4);
        for (int i = 0; i < n; i++) e += r_.pick(ops) + operand(depth);
        return e;
    }
    // Joins 1 to 3 converted expressions with ||, each followed by a literal containing a doubled
    // quote, then ends with L_NAME.
    std::string text(int depth)
    {
        std::string e = "'" + pkg_ + ": '";
        int n = 1 + r_.below(3);
        for (int i = 0; i < n; i++) e += " || TO_CHAR(" + expr(depth) + ") || ' and it''s '";
        return e + " || L_NAME";
    }
    // Six cases are drawn, and the default covers both 4 and 5, so a plain comparison comes up 2
    // times in 6.
    std::string cond(int depth)
    {
        static const char *const cmps[] = {" = ", " <> ", " < ", " <= ", " > ", " >= ", " != "};
        switch (r_.below(6)) {
        case 0: return var() + " IS NOT NULL AND " + expr(depth) + r_.pick(cmps) + expr(depth);
        case 1: return "L_STATUS IN ('A', 'B', 'C') OR L_NAME LIKE 'X%'";
        case 2: return expr(depth) + " BETWEEN " + num() + " AND " + expr(depth);
        case 3: return "NOT L_OK AND C_EMP%ISOPEN";
        default: return expr(depth) + r_.pick(cmps) + expr(depth);
        }
    }

    void statements(int n, int depth)
    {
        for (int i = 0; i < n; i++) statement(depth);
    }

    void statement(int depth)
    {
        // Below depth 3 any of 20 kinds can be drawn. From depth 3 on, only kinds 0 to 10 are
        // possible, and none of them nest, so nesting stops. Kinds 11 and 12 both give IF, making
        // it 2 in 20.
        int kind = r_.below(depth < 3 ? 20 : 11);
        switch (kind) {
        case 0: line(var() + " := " + expr(3) + ";"); break;
        case 1: line("L_NAME := " + text(2) + ";"); break;
        case 2:
            line("SELECT " + col() + ", NAME INTO " + var() + ", L_NAME FROM EMP E");
            line("  WHERE E.ID = P_ID AND E.SALARY > " + num() + " AND ROWNUM = 1;");
            break;
        case 3:
            line("INSERT INTO LEDGER (ID, AMOUNT, NOTE) VALUES (LEDGER_SEQ.NEXTVAL, " + expr(1) +
                 ", q'[it's booked]');");
            break;
        case 4:
            line("UPDATE EMP SET SALARY = SALARY * 1.05, STATUS = q'{B}' WHERE DEPT_ID = L_DEPT_ID;");
            break;
        case 5:
            line("DELETE FROM AUDIT_LOG WHERE CREATED_AT < SYSDATE - " + num() +
                 " AND TEXT NOT LIKE q'!%done%!' OR TEXT = q'<a 'quoted' word>';");
            break;
        case 6: line("COMMIT;"); break;
        case 7: line("LOG_IT(P_TEXT => 'step ' || TO_CHAR(" + expr(1) + "));"); break;
        case 8:
            line("/* recompute the totals");
            line("   before the next step */");
            line("P_TOTAL := NVL(P_TOTAL, 0) + " + expr(2) + "; -- running total");
            break;
        case 9:
            line("EXECUTE IMMEDIATE 'UPDATE ' || 'EMP SET STATUS = :1 WHERE ID = :2' USING IN L_STATUS, P_ID;");
            break;
        case 10:
            line("EXECUTE IMMEDIATE L_SQL INTO L_ID, L_NAME USING P_ID;");
            break;
        case 11:
        case 12:
            line("IF " + cond(2) + " THEN");
            // Each branch gets 1 to 3 statements one level deeper, via block().
            block(depth);
            if (r_.chance(60)) {
                line("ELSIF " + cond(2) + " THEN");
                block(depth);
            }
            if (r_.chance(60)) {
                line("ELSE");
                block(depth);
            }
            line("END IF;");
            break;
        case 13:
            line("FOR I IN 1 .. " + num() + " LOOP");
            block(depth);
            line("END LOOP;");
            break;
        case 14:
            line("WHILE " + cond(1) + " LOOP");
            block(depth);
            line("  EXIT WHEN G_COUNTER > C_MAX_ROWS;");
            line("END LOOP;");
            break;
        case 15:
            line("FORALL J IN 1 .. L_IDS.COUNT");
            line("  UPDATE PAYROLL SET AMOUNT = AMOUNT + 1 WHERE ID = L_IDS(J);");
            break;
        case 16:
            line("OPEN C_EMP(L_DEPT_ID);");
            line("LOOP");
            indent_++;
            line("FETCH C_EMP INTO L_ROW;");
            line("EXIT WHEN C_EMP%NOTFOUND;");
            // Fetch loops raise the depth by one for their 1 or 2 inner statements.
            statements(1 + r_.below(2), depth + 1);
            indent_--;
            line("END LOOP;");
            line("CLOSE C_EMP;");
            break;
        case 17:
            line("OPEN L_CUR FOR SELECT * FROM EMP WHERE DEPT_ID = L_DEPT_ID;");
            line("FETCH L_CUR BULK COLLECT INTO P_ROWS LIMIT P_LIMIT;");
            line("CLOSE L_CUR;");
            break;
        case 18:
            line("DECLARE");
            indent_++;
            line("L_LOCAL NUMBER := " + expr(1) + ";");
            indent_--;
            line("BEGIN");
            block(depth);
            line("EXCEPTION");
            line("  WHEN ZERO_DIVIDE THEN");
            line("    L_LOCAL := 0;");
            line("END;");
            break;
        default:
            line("CASE L_STATUS");
            line("  WHEN 'A' THEN");
            // CASE branches add one level on top of block()'s own. From depth 2, for example, the
            // inner statements run at depth 4, where only non-nesting kinds are drawn.
            block(depth + 1);
            line("  WHEN 'B' THEN");
            block(depth + 1);
            line("  ELSE");
            line("    NULL;");
            line("END CASE;");
            break;
        }
    }

    // Statements inside a compound statement get one more indent level and depth plus one. Depth
    // is what eventually limits statement() to kinds that do not nest.
    void block(int depth)
    {
        indent_++;
        statements(1 + r_.below(3), depth + 1);
        indent_--;
    }
};

// Each call starts a fresh Rng with the same seed, so equal sizes give equal scripts. Whole
// packages are appended until the text reaches bytes, so the result is at least that long and
// overshoots by part of one package. The extra 64 KiB reserved is meant for that overshoot. A size
// of 0 returns an empty string.
std::string script(std::size_t bytes)
{
    std::string out;
    out.reserve(bytes + 64 * 1024);
    Rng rng(0x5eed2024u);
    ScriptWriter w(out, rng);
    for (int n = 1; out.size() < bytes; n++) w.package(n);
    return out;
}

// Supplies the lexer, parser and start rule that runFrontEnd needs for the PL/SQL grammar.
struct Traits {
    static pOraclePLSQLLexer newLexer(pANTLR3_INPUT_STREAM in) { return OraclePLSQLLexerNew(in); }
    static pOraclePLSQLParser newParser(pANTLR3_COMMON_TOKEN_STREAM ts) { return OraclePLSQLParserNew(ts); }
    // The start rule stops without asking for the end of input.
    static void parseAll(pOraclePLSQLParser p, pANTLR3_COMMON_TOKEN_STREAM) { p->compilation_unit(p); }
};

}  // namespace

// Ties the front end's name to this script generator and to runFrontEnd built with these Traits.
const FrontEnd kPlsql = {"plsql", script, runFrontEnd<Traits>};

}  // namespace bench
