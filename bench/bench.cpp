// vostrel_bench: times the lexer and the whole parse on a generated PL/SQL
// script.
//
//   vostrel_bench lex   [MB]     pull every token, print one result line
//   vostrel_bench parse [MB]     parse through compilation_unit
//   vostrel_bench count [MB]     parse, counting the empty roots the rules make
//   vostrel_bench gen   [MB]     write the script to standard output
//   vostrel_bench all   [MB] [N] every mode in a process of its own (peak
//                                memory is per process), best of N runs,
//                                and the parse also at half the size
//
// MB defaults to 4. The script is the same for the same size on every run.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"

namespace {

// ---------------------------------------------------------------------------
// The script. A small generator of its own: the standard distributions are
// free to differ between libraries, and the script must not.

class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return static_cast<std::uint32_t>(s_ >> 11);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N>
    const T &pick(const T (&a)[N]) { return a[below(static_cast<int>(N))]; }

private:
    std::uint64_t s_;
};

const char *const kTables[] = {"EMP", "DEPT", "PAYROLL", "LEDGER", "ORDERS", "ITEMS", "AUDIT_LOG"};
const char *const kColumns[] = {"ID", "NAME", "SALARY", "DEPT_ID", "STATUS", "CREATED_AT", "AMOUNT", "CODE"};
const char *const kFuncs[] = {"NVL", "GREATEST", "LEAST", "ROUND", "TRUNC", "SUBSTR", "UPPER", "TO_CHAR"};
const char *const kScalarTypes[] = {"NUMBER", "PLS_INTEGER", "VARCHAR2(200)", "DATE", "BOOLEAN", "NUMBER(12, 2)"};

class ScriptWriter {
public:
    ScriptWriter(std::string &out, Rng &rng) : o_(out), r_(rng) {}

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
    int indent_ = 0;

    void line(const std::string &s)
    {
        o_.append(static_cast<std::size_t>(indent_) * 2, ' ');
        o_ += s;
        o_ += '\n';
    }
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
        for (int i = 0; i < procs_; i++) line(procHeading(i) + ";");
        for (int i = 0; i < funcs_; i++) line(funcHeading(i) + ";");
        indent_--;
        line("END " + pkg_ + ";");
    }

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
    std::string expr(int depth)
    {
        static const char *const ops[] = {" + ", " - ", " * ", " / ", " + "};
        std::string e = operand(depth);
        int n = r_.below(4);
        for (int i = 0; i < n; i++) e += r_.pick(ops) + operand(depth);
        return e;
    }
    std::string text(int depth)
    {
        std::string e = "'" + pkg_ + ": '";
        int n = 1 + r_.below(3);
        for (int i = 0; i < n; i++) e += " || TO_CHAR(" + expr(depth) + ") || ' and it''s '";
        return e + " || L_NAME";
    }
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
            block(depth + 1);
            line("  WHEN 'B' THEN");
            block(depth + 1);
            line("  ELSE");
            line("    NULL;");
            line("END CASE;");
            break;
        }
    }

    void block(int depth)
    {
        indent_++;
        statements(1 + r_.below(3), depth + 1);
        indent_--;
    }
};

std::string script(std::size_t bytes)
{
    std::string out;
    out.reserve(bytes + 64 * 1024);
    Rng rng(0x5eed2024u);
    ScriptWriter w(out, rng);
    for (int n = 1; out.size() < bytes; n++) w.package(n);
    return out;
}

// ---------------------------------------------------------------------------
// Measuring.

long peakKb()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Result {
    std::size_t bytes = 0;
    double seconds = 0;
    std::uint64_t tokens = 0;        // every token but the end of input
    std::uint64_t defaultTokens = 0; // those on the default channel
    long baseKb = 0;
    long peakKb = 0;
    std::uint64_t nilNodes = 0;      // empty roots the rules made
    std::uint64_t specNilNodes = 0;  // of those, while speculating
};

// Every rule makes an empty root on entry, speculating or not, and the
// runtime keeps every node until the parser goes: counting them shows how
// much of the memory speculation costs.
Result *nodeCounts = nullptr;
pANTLR3_BASE_RECOGNIZER countedRecognizer = nullptr;
void *(*runtimeNilNode)(pANTLR3_BASE_TREE_ADAPTOR) = nullptr;

void *countingNilNode(pANTLR3_BASE_TREE_ADAPTOR adaptor)
{
    nodeCounts->nilNodes++;
    if (countedRecognizer->state->backtracking > 0) nodeCounts->specNilNodes++;
    return runtimeNilNode(adaptor);
}

void countTokens(pANTLR3_COMMON_TOKEN_STREAM ts, Result &r)
{
    pANTLR3_VECTOR v = ts->getTokens(ts);
    for (ANTLR3_UINT32 i = 0; v != nullptr && i < v->size(v); i++) {
        auto *t = static_cast<pANTLR3_COMMON_TOKEN>(v->get(v, i));
        if (t->getType(t) == ANTLR3_TOKEN_EOF) continue;
        r.tokens++;
        if (t->getChannel(t) == ANTLR3_TOKEN_DEFAULT_CHANNEL) r.defaultTokens++;
    }
}

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "vostrel_bench: %s\n", what);
    std::exit(1);
}

Result run(const std::string &mode, std::size_t bytes, bool count)
{
    std::string text = script(bytes);
    Result r;
    r.bytes = text.size();
    r.baseKb = peakKb();

    auto start = std::chrono::steady_clock::now();
    pANTLR3_INPUT_STREAM input = antlr3StringStreamNew(
        reinterpret_cast<pANTLR3_UINT8>(&text[0]), ANTLR3_ENC_8BIT, static_cast<ANTLR3_UINT32>(text.size()),
        reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("bench")));
    if (input == nullptr) die("no input stream");
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    if (lexer == nullptr) die("no lexer");
    pANTLR3_COMMON_TOKEN_STREAM tokens = antlr3CommonTokenStreamSourceNew(1025, TOKENSOURCE(lexer));
    if (tokens == nullptr) die("no token stream");
    pOraclePLSQLParser parser = nullptr;
    ANTLR3_UINT32 errors = 0;
    if (mode == "lex") {
        tokens->tstream->_LT(tokens->tstream, 1);  // fills the whole buffer
        errors = lexer->pLexer->rec->state->errorCount;
    } else {
        parser = OraclePLSQLParserNew(tokens);
        if (parser == nullptr) die("no parser");
        if (count) {
            nodeCounts = &r;
            countedRecognizer = parser->pParser->rec;
            runtimeNilNode = parser->adaptor->nilNode;
            parser->adaptor->nilNode = countingNilNode;
        }
        parser->compilation_unit(parser);
        errors = parser->pParser->rec->state->errorCount + lexer->pLexer->rec->state->errorCount;
    }
    // The start rule stops without asking for the end of input.
    pANTLR3_INT_STREAM is = tokens->tstream->istream;
    bool whole = mode == "lex" || is->_LA(is, 1) == ANTLR3_TOKEN_EOF;
    auto stop = std::chrono::steady_clock::now();
    r.seconds = std::chrono::duration<double>(stop - start).count();
    r.peakKb = peakKb();
    if (errors != 0) {
        std::fprintf(stderr, "vostrel_bench: %s of the generated script counted %u errors\n", mode.c_str(),
                     static_cast<unsigned>(errors));
        std::exit(2);
    }
    if (!whole) {
        std::fprintf(stderr, "vostrel_bench: the parse stopped before the end of the generated script\n");
        std::exit(2);
    }
    countTokens(tokens, r);
    if (parser != nullptr) parser->free(parser);
    tokens->free(tokens);
    lexer->free(lexer);
    input->close(input);
    return r;
}

// One line a parent can read back.
void printResult(const std::string &mode, const Result &r)
{
    std::printf("%s %zu %.6f %" PRIu64 " %" PRIu64 " %ld %ld %" PRIu64 " %" PRIu64 "\n", mode.c_str(), r.bytes,
                r.seconds, r.tokens, r.defaultTokens, r.baseKb, r.peakKb, r.nilNodes, r.specNilNodes);
}

bool runChild(const char *self, const std::string &mode, std::size_t bytes, Result &r)
{
    int fds[2];
    if (pipe(fds) != 0) die("pipe failed");
    pid_t pid = fork();
    if (pid < 0) die("fork failed");
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::string size = std::to_string(bytes) + "B";
        execl(self, self, mode.c_str(), size.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    char m[16];
    return std::sscanf(out.c_str(), "%15s %zu %lf %" SCNu64 " %" SCNu64 " %ld %ld %" SCNu64 " %" SCNu64, m, &r.bytes,
                       &r.seconds, &r.tokens, &r.defaultTokens, &r.baseKb, &r.peakKb, &r.nilNodes,
                       &r.specNilNodes) == 9;
}

void printRow(const char *mode, const Result &r)
{
    double mb = static_cast<double>(r.bytes) / (1024.0 * 1024.0);
    double grown = static_cast<double>(r.peakKb - r.baseKb) * 1024.0;
    std::printf("%-6s %8.2f %9.3f %8.2f %12.0f %12.0f %9.1f %10.1f\n", mode, mb, r.seconds, mb / r.seconds,
                static_cast<double>(r.defaultTokens) / r.seconds, static_cast<double>(r.tokens) / r.seconds,
                static_cast<double>(r.peakKb) / 1024.0, grown / static_cast<double>(r.bytes));
}

// Sizes are megabytes, or bytes with a trailing B (used between processes).
std::size_t parseSize(const char *arg)
{
    char *end = nullptr;
    double v = std::strtod(arg, &end);
    if (end == arg || v <= 0) die("bad size");
    if (*end == 'B') return static_cast<std::size_t>(v);
    return static_cast<std::size_t>(v * 1024 * 1024);
}

}  // namespace

int main(int argc, char *argv[])
{
    std::string mode = argc > 1 ? argv[1] : "all";
    std::size_t bytes = parseSize(argc > 2 ? argv[2] : "4");

    if (mode == "gen") {
        std::string text = script(bytes);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (mode == "lex" || mode == "parse" || mode == "count") {
        // Counting slows the parse a little, so it has a run of its own.
        printResult(mode, run(mode == "count" ? "parse" : mode, bytes, mode == "count"));
        return 0;
    }
    if (mode != "all") die("usage: vostrel_bench lex|parse|count|gen|all [MB] [runs]");

    int runs = argc > 3 ? std::atoi(argv[3]) : 3;
    if (runs < 1) runs = 1;
    struct Case {
        const char *mode;
        std::size_t bytes;
        Result best;
    };
    std::vector<Case> cases = {{"lex", bytes / 2, {}}, {"lex", bytes, {}}, {"parse", bytes / 2, {}},
                               {"parse", bytes, {}}};
    Result counted;
    if (!runChild("/proc/self/exe", "count", bytes, counted)) die("the counting run failed");
    for (Case &c : cases) {
        for (int i = 0; i < runs; i++) {
            Result r;
            if (!runChild("/proc/self/exe", c.mode, c.bytes, r)) die("a measuring run failed");
            if (i == 0 || r.seconds < c.best.seconds) c.best = r;
        }
    }
    std::printf("best of %d runs; memory is the peak resident size of the run's own process\n", runs);
    std::printf("%-6s %8s %9s %8s %12s %12s %9s %10s\n", "mode", "MB", "seconds", "MB/s", "tokens/s",
                "all tok/s", "peak MB", "B/in byte");
    for (const Case &c : cases) printRow(c.mode, c.best);
    std::printf("tokens: %" PRIu64 " (%" PRIu64 " on the default channel) in %zu bytes\n", cases[3].best.tokens,
                cases[3].best.defaultTokens, cases[3].best.bytes);
    std::printf("empty roots made by rules: %" PRIu64 " (%.1f per default-channel token), %.0f%% while speculating\n",
                counted.nilNodes, static_cast<double>(counted.nilNodes) / static_cast<double>(counted.defaultTokens),
                100.0 * static_cast<double>(counted.specNilNodes) / static_cast<double>(counted.nilNodes));
    std::printf("time ratio at double size: lex %.2f, parse %.2f\n", cases[1].best.seconds / cases[0].best.seconds,
                cases[3].best.seconds / cases[2].best.seconds);
    return 0;
}
