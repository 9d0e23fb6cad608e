// The SQL benchmark script: one statement after another, each ended by a
// semicolon, as a host hands them to the SQL front end: queries with
// joins, subqueries, analytics, CASE, grouping and set operators, and
// INSERT, UPDATE, DELETE and MERGE.
#include <string>

#include "OracleSQLLexer.h"
#include "OracleSQLParser.h"
#include "bench.h"

namespace bench {
namespace {

// Word lists the writer picks from; a table such as HR.JOBS is schema-qualified and stands before
// its alias like any other name.
const char *const kTables[] = {"EMP", "DEPT", "PAYROLL", "LEDGER", "ORDERS", "ITEMS", "AUDIT_LOG", "HR.JOBS"};
const char *const kColumns[] = {"ID", "NAME", "SALARY", "DEPT_ID", "STATUS", "CREATED_AT", "AMOUNT", "CODE"};
const char *const kFuncs[] = {"NVL", "GREATEST", "LEAST", "ROUND", "TRUNC", "SUBSTR", "UPPER", "TO_CHAR"};
const char *const kAggregates[] = {"SUM", "COUNT", "AVG", "MAX", "MIN"};
const char *const kRanks[] = {"ROW_NUMBER", "RANK", "DENSE_RANK"};
const char *const kCompare[] = {"=", "<>", "<", ">=", "<=", "!="};

// Builds random statements into the string it was given: the expression and query builders return
// their text, while the statement writers append theirs to the output directly.
class SqlWriter {
public:
    // Both are held by reference, so the output string and the generator must outlive the writer.
    SqlWriter(std::string &out, Rng &rng) : o_(out), r_(rng) {}

    void statement()
    {
        // Cases 0 to 3 write INSERT, UPDATE, DELETE and MERGE; the other six values each write a
        // top-level query.
        switch (r_.below(10)) {
        case 0: insert(); break;
        case 1: update(); break;
        case 2: remove(); break;
        case 3: merge(); break;
        default: o_ += query(0); break;
        }
        o_ += ";\n\n";
    }

private:
    std::string &o_;
    Rng &r_;

    std::string num() { return std::to_string(r_.below(1000)); }
    std::string col() { return r_.pick(kColumns); }
    std::string qcol(const char *alias) { return std::string(alias) + "." + col(); }
    // Some strings carry a doubled quote, the SQL escape for a quote inside a literal, as in
    // 'it''s 42'; the rest are a column name in quotes.
    std::string str() { return r_.chance(20) ? "'it''s " + num() + "'" : "'" + std::string(r_.pick(kColumns)) + "'"; }

    std::string operand(const char *alias, int depth)
    {
        // Depth bounds the recursion: above depth 1 only cases 0 to 3 can come up, and none calls
        // expr or caseExpr. From selectItem's depth 1, a parenthesised operand goes to depth 2,
        // where only numbers, strings, columns and binds follow.
        switch (r_.below(depth > 1 ? 4 : 7)) {
        case 0: return num();
        case 1: return str();
        case 2: return qcol(alias);
        case 3: return ":P_" + col();
        case 4: return std::string(r_.pick(kFuncs)) + "(" + qcol(alias) + ", " + num() + ")";
        case 5: return "(" + expr(alias, depth + 1) + ")";
        default: return caseExpr(alias, depth + 1);
        }
    }
    std::string expr(const char *alias, int depth)
    {
        std::string e = operand(alias, depth);
        // Adds up to two further operands at the same depth, joined by '+' or '*' without
        // parentheses, so precedence is left to the parser.
        for (int i = r_.below(3); i > 0; i--) e += std::string(r_.chance(70) ? " + " : " * ") + operand(alias, depth);
        return e;
    }
    std::string caseExpr(const char *alias, int depth)
    {
        std::string e = "CASE";
        // At least one WHEN arm; its condition sits one level deeper than the CASE, which keeps
        // subqueries out of it.
        for (int i = 1 + r_.below(3); i > 0; i--) {
            e += " WHEN " + condition(alias, depth + 1) + " THEN " + operand(alias, depth + 1);
        }
        return e + " ELSE " + num() + " END";
    }
    std::string predicate(const char *alias, int depth)
    {
        // At depth 0 seven cases are open, the last two being EXISTS and IN subqueries; deeper,
        // only cases 0 to 4, so only a WHERE at depth 0 gets subqueries.
        switch (r_.below(depth > 0 ? 5 : 7)) {
        case 0: return qcol(alias) + " " + r_.pick(kCompare) + " " + expr(alias, depth + 1);
        case 1: return qcol(alias) + " IS NOT NULL";
        case 2: return qcol(alias) + " BETWEEN " + num() + " AND " + num();
        case 3: return qcol(alias) + " LIKE 'A%'";
        case 4: return qcol(alias) + " IN (" + num() + ", " + num() + ", " + num() + ")";
        case 5: return "EXISTS (SELECT 1 FROM " + std::string(r_.pick(kTables)) + " X WHERE X.ID = " + qcol(alias) + ")";
        default: return qcol(alias) + " IN (SELECT ID FROM " + std::string(r_.pick(kTables)) + " WHERE STATUS = 'A')";
        }
    }
    std::string condition(const char *alias, int depth)
    {
        std::string c = predicate(alias, depth);
        for (int i = r_.below(3); i > 0; i--) {
            c += r_.chance(70) ? " AND " : " OR ";
            c += r_.chance(15) ? "NOT " + predicate(alias, depth) : predicate(alias, depth);
        }
        return c;
    }
    std::string analytic(const char *alias)
    {
        std::string over = " OVER (PARTITION BY " + qcol(alias) + " ORDER BY " + qcol(alias);
        if (r_.chance(40)) over += " ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW";
        over += ")";
        if (r_.chance(50)) return std::string(r_.pick(kRanks)) + "()" + over;
        return std::string(r_.pick(kAggregates)) + "(" + qcol(alias) + ")" + over;
    }
    std::string selectItem(const char *alias, bool grouped)
    {
        // In a grouped query every item is an aggregate, so with the A.DEPT_ID the query puts
        // first, the list fits GROUP BY A.DEPT_ID.
        if (grouped) return std::string(r_.pick(kAggregates)) + "(" + qcol(alias) + ") AS TOTAL_" + col();
        switch (r_.below(5)) {
        case 0: return analytic(alias) + " RN";
        case 1: return caseExpr(alias, 1) + " AS FLAG";
        default: return expr(alias, 1) + (r_.chance(50) ? " AS V_" + col() : "");
        }
    }
    std::string query(int depth)
    {
        std::string q;
        // Only a top-level query can get a WITH clause; nested queries and an INSERT's query start
        // at depth 1.
        if (depth == 0 && r_.chance(15)) {
            q += "WITH RECENT AS (SELECT ID, NAME FROM ORDERS WHERE CREATED_AT > SYSDATE - " + num() + ")\n";
        }
        bool grouped = r_.chance(25);
        q += "SELECT ";
        if (r_.chance(10)) q += "DISTINCT ";
        if (grouped) q += "A.DEPT_ID, ";
        int items = 1 + r_.below(5);
        for (int i = 0; i < items; i++) q += (i ? ", " : "") + selectItem("A", grouped);
        q += "\n  FROM " + std::string(r_.pick(kTables)) + " A";
        if (r_.chance(60)) {
            q += r_.chance(50) ? "\n  JOIN " : "\n  LEFT OUTER JOIN ";
            q += std::string(r_.pick(kTables)) + " B ON B.ID = A.DEPT_ID";
            if (r_.chance(40)) q += " AND B.STATUS = 'A'";
        }
        // A derived table C as a second FROM item; since depth must be under 2, nesting stops two
        // levels below the top.
        if (depth < 2 && r_.chance(25)) {
            q += ",\n  (" + query(depth + 1) + ") C";
        }
        q += "\n WHERE " + condition("A", depth);
        if (grouped) {
            q += "\n GROUP BY A.DEPT_ID";
            if (r_.chance(50)) q += " HAVING COUNT(*) > " + num();
        }
        // UNION ALL and ORDER BY only at depth 0, so an INSERT's query ends at its WHERE or GROUP
        // BY.
        if (depth == 0 && r_.chance(15)) q += "\nUNION ALL\nSELECT ID, NAME FROM DEPT WHERE ID = " + num();
        if (depth == 0 && r_.chance(40)) q += "\n ORDER BY 1, A." + col() + " DESC";
        return q;
    }
    void insert()
    {
        std::string t = r_.pick(kTables);
        if (r_.chance(50)) {
            // Either a VALUES row of three items or a query at depth 1.
            o_ += "INSERT INTO " + t + " (ID, NAME, AMOUNT) VALUES (" + num() + ", " + str() + ", " + expr("T", 1) + ")";
        } else {
            o_ += "INSERT INTO " + t + " (ID, NAME)\n" + query(1);
        }
    }
    void update()
    {
        o_ += "UPDATE " + std::string(r_.pick(kTables)) + " A SET A.AMOUNT = " + expr("A", 1) + ", A.STATUS = " +
              str() + "\n WHERE " + condition("A", 0);
    }
    void remove()
    {
        o_ += "DELETE FROM " + std::string(r_.pick(kTables)) + " A WHERE " + condition("A", 0);
    }
    void merge()
    {
        o_ += "MERGE INTO LEDGER L USING (SELECT ID, AMOUNT FROM ORDERS WHERE STATUS = 'A') S ON (L.ID = S.ID)\n"
              " WHEN MATCHED THEN UPDATE SET L.AMOUNT = L.AMOUNT + S.AMOUNT\n"
              " WHEN NOT MATCHED THEN INSERT (ID, AMOUNT) VALUES (S.ID, S.AMOUNT)";
    }
};

// Writes whole statements until the text holds at least bytes characters, so the result runs a
// little past that size.
std::string script(std::size_t bytes)
{
    std::string out;
    // The extra 64 KB leaves room for the statement that crosses the limit.
    out.reserve(bytes + 64 * 1024);
    // A fixed seed gives the same script for a given size on every run.
    Rng rng(0x5eed5017u);
    SqlWriter w(out, rng);
    while (out.size() < bytes) w.statement();
    return out;
}

// The constructors and the parse loop runFrontEnd is instantiated with.
struct Traits {
    static pOracleSQLLexer newLexer(pANTLR3_INPUT_STREAM in) { return OracleSQLLexerNew(in); }
    static pOracleSQLParser newParser(pANTLR3_COMMON_TOKEN_STREAM ts) { return OracleSQLParserNew(ts); }
    // One statement per call, as a host parses a script.
    static void parseAll(pOracleSQLParser p, pANTLR3_COMMON_TOKEN_STREAM ts)
    {
        // The parser's error count is running, so the loop stops after the first statement that
        // reports an error.
        pANTLR3_INT_STREAM is = ts->tstream->istream;
        while (is->_LA(is, 1) != ANTLR3_TOKEN_EOF && p->pParser->rec->state->errorCount == 0) p->sql_statement(p);
    }
};

}  // namespace

const FrontEnd kSql = {"sql", script, runFrontEnd<Traits>};

}  // namespace bench
