// SQL expressions: where the operator chain ends an expression, which form
// an operand is taken as, the errors of the operand rules, the marks they
// leave on tokens, and how the work of a parse grows with nesting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "growth.h"
#include "harness.h"
#include "sql_rule_run.h"

namespace {

using vostrel::SqlRuleRun;
using vostrel::Token;

using RuleCall = std::function<pANTLR3_BASE_TREE(pOracleSQLParser)>;
#define CALL(rule) [](pOracleSQLParser p) { return p->rule(p).tree; }

struct Outcome {
    std::vector<std::string> elements;  // texts of the tree's top-level nodes
    bool nilRoot = false;               // the tree is a list of several nodes
    std::vector<vostrel::Report> reports;
    ANTLR3_UINT32 errors = 0;
    std::string next;  // text of the first token not consumed, "" at the end
};

Outcome run(const std::string &text, const RuleCall &call, bool upperCaseLookahead = false)
{
    SqlRuleRun r(text, upperCaseLookahead);
    Outcome out;
    pANTLR3_BASE_TREE tree = call(r.parser());
    out.nilRoot = tree != nullptr && tree->isNilNode(tree);
    for (pANTLR3_BASE_TREE e : SqlRuleRun::elements(tree)) out.elements.push_back(SqlRuleRun::text(e));
    out.reports = r.reports();
    out.errors = r.errorCount();
    pANTLR3_COMMON_TOKEN t = r.parser()->pParser->tstream->_LT(r.parser()->pParser->tstream, 1);
    if (t->getType(t) != ANTLR3_TOKEN_EOF) out.next = vostrel::tokenOf(t).text;
    return out;
}

std::string join(const std::vector<std::string> &v)
{
    std::string out;
    for (const auto &s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

// ---------------------------------------------------------------------------
// Where the operator chain ends: an operator is taken only when a whole
// operand follows it; otherwise it is left to the caller.

struct ChainCase {
    const char *text;
    const char *elements;  // the flat list, texts joined by blanks
    const char *next;      // the caller's next token
};

std::ostream &operator<<(std::ostream &os, const ChainCase &c) { return os << '"' << c.text << '"'; }

const ChainCase kChainCases[] = {
    {"A + B * C - D", "A + B * C - D", ""},
    {"A * B / C || D + E - F", "A * B / C || D + E - F", ""},
    {"A | | B", "A | | B", ""},
    {"A |/* between */| B", "A | | B", ""},
    {"-A", "- A", ""},
    {"+A", "+ A", ""},
    {"PRIOR A", "PRIOR A", ""},
    {"CONNECT_BY_ROOT A", "CONNECT_BY_ROOT A", ""},
    {"A - -B", "A - - B", ""},
    {"A * -B", "A * - B", ""},
    {"A / +B", "A / + B", ""},
    // Dangling operators end the expression before them.
    {"A + B + )", "A + B", "+"},
    {"A + B +", "A + B", "+"},
    {"A + B + FROM", "A + B", "+"},
    {"A - - -B", "A", "-"},
    {"A * - -B", "A", "*"},
    {"A | B", "A", "|"},
    {"A * B * ,", "A * B", "*"},
};

class Chain : public testing::TestWithParam<ChainCase> {};

TEST_P(Chain, EndsWhereNoWholeOperandFollows)
{
    Outcome o = run(GetParam().text, CALL(sql_expression));
    EXPECT_EQ(join(o.elements), GetParam().elements);
    EXPECT_EQ(o.next, GetParam().next);
    EXPECT_EQ(o.errors, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Chain, testing::ValuesIn(kChainCases));

TEST(Chain, OneOperandIsItsOwnNodeNotAList)
{
    Outcome one = run("A", CALL(sql_expression));
    EXPECT_FALSE(one.nilRoot);
    EXPECT_EQ(join(one.elements), "A");
    Outcome two = run("-A", CALL(sql_expression));
    EXPECT_TRUE(two.nilRoot);
}

TEST(Chain, ASecondPrefixReachesTheOperandAndFails)
{
    Outcome o = run("- - A", CALL(sql_expression));
    EXPECT_EQ(o.errors, 1u);
    ASSERT_EQ(o.reports.size(), 1u);
    EXPECT_EQ(o.reports[0].type, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// Which form an operand is taken as. The listing is the same whichever
// form takes a call, so the forms are told by the marks their name rules
// leave: an object access marks its head as a table, a plain or analytic
// call marks a function name, and COUNT taken by the aggregate's own rule
// becomes a reserved word.

struct Mark {
    const char *sql;
    const char *text;  // the first token with this text
    ANTLR3_UINT32 type;
    ANTLR3_UINT32 user1;
};

std::ostream &operator<<(std::ostream &os, const Mark &m) { return os << m.text << " in \"" << m.sql << '"'; }

constexpr ANTLR3_UINT32 kCount = T__230;

const Mark kMarks[] = {
    // Operators keep their types and get no mark; prefixes are words.
    {"SELECT A + B FROM T;", "+", PLUS, 0},
    {"SELECT A || B FROM T;", "||", DOUBLEVERTBAR, 0},
    {"SELECT A * B FROM T;", "*", ASTERISK, 0},
    {"SELECT PRIOR A FROM T;", "PRIOR", T_RESERVED, T_OPERATOR_PART},
    {"SELECT CONNECT_BY_ROOT A FROM T;", "CONNECT_BY_ROOT", T_RESERVED, T_RESERVED},
    // The choice among the forms.
    {"SELECT PKG.F(X) FROM T;", "PKG", ID, T_TABLE_NAME},
    {"SELECT PKG.F(X) FROM T;", "F", ID, T_FUNCTION_NAME},
    {"SELECT F(X).G() FROM T;", "G", ID, T_FUNCTION_NAME},
    {"SELECT COUNT(X) OVER () FROM T;", "COUNT", kCount, T_FUNCTION_NAME},
    {"SELECT COUNT(*) OVER () FROM T;", "COUNT", T_RESERVED, T_RESERVED},
    {"SELECT COUNT(*) FROM T;", "COUNT", T_RESERVED, T_RESERVED},
    {"SELECT COUNT(X) FROM T;", "COUNT", T_RESERVED, T_RESERVED},
    {"SELECT COUNT(X, Y) FROM T;", "COUNT", kCount, T_FUNCTION_NAME},
    // CASE.
    {"SELECT CASE WHEN A = 1 THEN 2 ELSE 3 END FROM T;", "CASE", T_RESERVED, T_RESERVED},
    {"SELECT CASE WHEN A = 1 THEN 2 ELSE 3 END FROM T;", "WHEN", T_RESERVED, T_RESERVED},
    {"SELECT CASE WHEN A = 1 THEN 2 ELSE 3 END FROM T;", "THEN", T_RESERVED, T_RESERVED},
    {"SELECT CASE WHEN A = 1 THEN 2 ELSE 3 END FROM T;", "ELSE", T_RESERVED, T_RESERVED},
    {"SELECT CASE WHEN A = 1 THEN 2 ELSE 3 END FROM T;", "END", T_RESERVED, T_OPERATOR_PART},
    // TRIM, SET, LNNVL and CURSOR.
    {"SELECT TRIM(LEADING 'a' FROM X) FROM T;", "TRIM", T_RESERVED, T_RESERVED},
    {"SELECT TRIM(LEADING 'a' FROM X) FROM T;", "LEADING", T_RESERVED, T_RESERVED},
    {"SELECT TRIM(LEADING 'a' FROM X) FROM T;", "'a'", QUOTED_STRING, 0},
    {"SELECT TRIM(BOTH FROM X) FROM T;", "BOTH", T_RESERVED, T_RESERVED},
    {"SELECT TRIM(TRAILING FROM X) FROM T;", "FROM", T_RESERVED, T_RESERVED},
    {"SELECT TRIM(LEADING) FROM T;", "LEADING", ID, T_COLUMN_NAME},
    {"SELECT SET(X) FROM T;", "SET", T_RESERVED, T_OPERATOR_PART},
    {"SELECT LNNVL(A = 1) FROM T;", "LNNVL", T_RESERVED, T_RESERVED},
    {"SELECT CURSOR(SELECT A FROM T) FROM T;", "CURSOR", T_RESERVED, T_RESERVED},
    // Aggregate and analytic words.
    {"SELECT SUM(DISTINCT X) OVER () FROM T;", "DISTINCT", T_RESERVED, T_RESERVED},
    {"SELECT SUM(ALL X) FROM T;", "ALL", T_RESERVED, T_OPERATOR_PART},
    {"SELECT SUM(UNIQUE X) FROM T;", "UNIQUE", T_RESERVED, T_RESERVED},
    {"SELECT SUM(X) OVER () FROM T;", "OVER", T_RESERVED, T_RESERVED},
    {"SELECT FIRST_VALUE(X) IGNORE NULLS OVER () FROM T;", "IGNORE", T_RESERVED, T_RESERVED},
    {"SELECT FIRST_VALUE(X) RESPECT NULLS OVER () FROM T;", "RESPECT", T_RESERVED, T_RESERVED},
    {"SELECT FIRST_VALUE(X) RESPECT NULLS OVER () FROM T;", "NULLS", T_RESERVED, T_RESERVED},
    {"SELECT PERCENTILE_CONT(0.5) WITHIN GROUP (ORDER BY S) FROM T;", "PERCENTILE_CONT", T_RESERVED, T_RESERVED},
    {"SELECT PERCENTILE_DISC(0.5) WITHIN GROUP (ORDER BY S) FROM T;", "PERCENTILE_DISC", T_RESERVED, T_RESERVED},
    {"SELECT PERCENTILE_DISC(0.5) WITHIN GROUP (ORDER BY S) FROM T;", "WITHIN", T_RESERVED, T_RESERVED},
    {"SELECT PERCENTILE_DISC(0.5) WITHIN GROUP (ORDER BY S) FROM T;", "GROUP", T_RESERVED, T_RESERVED},
};

class Marks : public testing::TestWithParam<Mark> {};

TEST_P(Marks, TokenCarriesWhatItsRuleGaveIt)
{
    const Mark &m = GetParam();
    vostrel::ParseResult r = vostrel::sql::parse(m.sql);
    ASSERT_EQ(r.errors, 0u);
    auto t = std::find_if(r.tokens.begin(), r.tokens.end(), [&](const Token &t) { return t.text == m.text; });
    ASSERT_NE(t, r.tokens.end());
    EXPECT_EQ(t->type, m.type);
    EXPECT_EQ(t->user1, m.user1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Marks, testing::ValuesIn(kMarks));

// The words that pick a form are compared whatever their letter case.
TEST(Forms, WordsInAnyCase)
{
    const char *texts[] = {
        "trim(x)", "Trim(Leading 'a' from x)", "trim(both from x)", "Lnnvl(a = 1)",
        "percentile_disc(0.5) within group (order by s)",
        "Percentile_Cont(0.5) Within Group (Order By s) over (partition by d)",
        "dense_rank(1) within group (order by x)", "listagg(x, ',') within group (order by x)",
        "x at local", "x At Time Zone dbtimezone", "x at time zone SessionTimeZone",
        "(a - b) day to second", "(a - b) Year To Month",
    };
    for (const char *text : texts) {
        Outcome o = run(text, CALL(sql_expression), true);
        EXPECT_EQ(o.errors, 0u) << text;
        EXPECT_EQ(o.next, "") << text;
    }
}

// ---------------------------------------------------------------------------
// Errors the operand rules raise when they are run on their own, outside
// any speculation; in a parse these inputs only make a trial fail.

struct ErrorCase {
    const char *text;
    RuleCall call;
    const char *rule;
    ANTLR3_UINT32 type;      // of the one report
    const char *ruleName;    // for a failed predicate: the keyword rule's name
};

std::ostream &operator<<(std::ostream &os, const ErrorCase &c) { return os << c.rule << " on \"" << c.text << '"'; }

// The runtime's match reports a missing token under one of these types,
// depending on how it tried to repair the input.
bool isMismatch(ANTLR3_UINT32 type)
{
    return type == ANTLR3_RECOGNITION_EXCEPTION || type == ANTLR3_MISMATCHED_TOKEN_EXCEPTION ||
           type == ANTLR3_UNWANTED_TOKEN_EXCEPTION || type == ANTLR3_MISSING_TOKEN_EXCEPTION;
}
constexpr ANTLR3_UINT32 kMismatch = 0;  // any of the above

const ErrorCase kErrorCases[] = {
    {"()", CALL(primary_expression), "primary_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {")", CALL(primary_expression), "primary_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"SELECT", CALL(primary_expression), "primary_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"END", CALL(primary_expression), "primary_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    // Taken as CAST on its first two tokens; the CAST rule reports the rest.
    {"CAST(X)", CALL(primary_expression), "primary_expression", kMismatch, ""},
    {"CURSOR SELECT A FROM T", CALL(primary_expression), "primary_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"SET X", CALL(primary_expression), "primary_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"CLUSTER_SET X", CALL(primary_expression), "primary_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"CASE END", CALL(case_expression), "case_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"CASE X END", CALL(case_expression), "case_expression", ANTLR3_EARLY_EXIT_EXCEPTION, ""},
    {"CASE WHEN A = 1 THEN 1 ELSE 2 ELSE 3 END", CALL(case_expression), "case_expression", kMismatch, ""},
    {"CASE WHEN A = 1 THEN 1", CALL(case_expression), "case_expression", kMismatch, ""},
    {"END", CALL(searched_case_expression), "searched_case_expression", ANTLR3_EARLY_EXIT_EXCEPTION, ""},
    {"TRIM(C FROM X)", CALL(special_function_expression), "special_function_expression",
     ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"TRIM(LEADING C FROM X)", CALL(special_function_expression), "special_function_expression",
     ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"TRIM(Q'[a]' FROM X)", CALL(special_function_expression), "special_function_expression",
     ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"UPPER(X)", CALL(special_function_expression), "special_function_expression",
     ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"1", CALL(special_function_expression), "special_function_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"SET X)", CALL(special_function_expression), "special_function_expression", kMismatch, ""},
    {"LNNVL(A = 1", CALL(special_function_expression), "special_function_expression", kMismatch, ""},
    {"CURSOR SELECT A FROM T", CALL(cursor_expression), "cursor_expression", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"COUNT()", CALL(aggregate_function), "aggregate_function", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"SUM(X, Y)", CALL(aggregate_function), "aggregate_function", kMismatch, ""},
    {"1", CALL(aggregate_function), "aggregate_function", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"DENSE_RANK() OVER (ORDER BY X)", CALL(aggregate_function), "aggregate_function",
     ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"SUM(X) W (ORDER BY D)", CALL(aggregate_function), "aggregate_function", ANTLR3_FAILED_PREDICATE_EXCEPTION,
     "k_over"},
    {"F(X) + 1", CALL(analytic_function), "analytic_function", ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_over"},
    {"F(X) IGNORE OVER ()", CALL(analytic_function), "analytic_function", kMismatch, ""},
    {"1", CALL(analytic_function), "analytic_function", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"F(*)", CALL(analytic_function_call), "analytic_function_call", kMismatch, ""},
    {"F(A B)", CALL(analytic_function_call), "analytic_function_call", kMismatch, ""},
    {"F(A IGNORE NULLS, B)", CALL(analytic_function_call), "analytic_function_call", kMismatch, ""},
    {"COUNT()", CALL(count_analytic_function), "count_analytic_function", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"COUNT(*) CNT", CALL(count_analytic_function), "count_analytic_function", ANTLR3_FAILED_PREDICATE_EXCEPTION,
     "k_over"},
    {"COUNT(A, B)", CALL(count_analytic_function), "count_analytic_function", kMismatch, ""},
    {"MEDIAN(X) WITHIN GROUP (ORDER BY S)", CALL(percentile_function), "percentile_function",
     ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"COUNT(1)", CALL(percentile_function), "percentile_function", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"PERCENTILE_CONT(0.5, 0.7) WITHIN GROUP (ORDER BY S)", CALL(percentile_function), "percentile_function",
     kMismatch, ""},
    {"PERCENTILE_CONT(0.5) WITHOUT GROUP (ORDER BY S)", CALL(percentile_function), "percentile_function",
     ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_within"},
    {"PERCENTILE_CONT(0.5) WITHIN GROUP (ORDER BY S) X (PARTITION BY D)", CALL(percentile_function),
     "percentile_function", ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_over"},
};

class Errors : public testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, ReportedOnce)
{
    const ErrorCase &c = GetParam();
    Outcome o = run(c.text, c.call);
    EXPECT_EQ(o.errors, 1u);
    ASSERT_EQ(o.reports.size(), 1u);
    if (c.type == kMismatch) {
        EXPECT_TRUE(isMismatch(o.reports[0].type)) << o.reports[0].type;
    } else {
        EXPECT_EQ(o.reports[0].type, c.type);
    }
    if (c.type == ANTLR3_FAILED_PREDICATE_EXCEPTION) EXPECT_EQ(o.reports[0].ruleName, c.ruleName);
}

INSTANTIATE_TEST_SUITE_P(Cases, Errors, testing::ValuesIn(kErrorCases));

// The same faults in a whole statement, where an UPDATE's SET value is
// parsed for real (and a query's WHERE is taken only where it parses). Each fault is the last thing the statement reaches and
// no name follows it, so the count is exact: after the first report the
// runtime counts nothing until a token matches, and recovery runs to the
// end. (A name after the fault would stop recovery, and the error-logging
// clause, led by an ID, would report again; such counts are only required
// to be non-zero, as in the goldens.)
TEST(Statement, AFaultAtTheEndIsCountedOnce)
{
    struct Case {
        const char *text;
        bool noViable;  // otherwise a token is missing, or one is left over
    } cases[] = {
        {"UPDATE T SET A = ()", true},      // an empty pair of parentheses
        {"UPDATE T SET A = - - 1", true},   // a second prefix
        {"UPDATE T SET A = CASE 1 END", true},  // a simple CASE without a branch
        {"UPDATE T SET A = CURSOR SELECT", true},
        {"UPDATE T SET A = CLUSTER_SET()", true},
        {"UPDATE T SET A = CAST(1)", false},  // taken as CAST on two tokens; AS is missing
        {"UPDATE T SET A = 1 +", false},       // a dangling operator is left
        // A CASE that does not parse is a column named CASE; WHEN is left.
        {"UPDATE T SET A = CASE WHEN 1 = 1 THEN 1 ELSE 2 ELSE 3 END", false},
        // An operand in parentheses takes no method call and no AT.
        {"UPDATE T SET A = (1).M()", false},
        {"UPDATE T SET A = (1) AT LOCAL", false},
        // Chained AT: the operand of AT is never itself an AT expression.
        {"UPDATE T SET A = 1 AT LOCAL AT TIME ZONE 'UTC'", false},
        {"UPDATE T SET A = SYSDATE AT TIME ZONE", false},  // no zone: AT is left
        {"UPDATE T SET A = SYSDATE AT ZONE 'UTC'", false},
        // A window that does not parse: the call is taken without its OVER
        // part, which is left over.
        {"SELECT A FROM T WHERE A = SUM(X) OVER (ORDER BY D ROWS BETWEEN 1 AND 2 PRECEDING)", false},
        {"SELECT A FROM T WHERE A = SUM(X) OVER (ORDER BY D ROWS BETWEEN 1 PRECEDING AND FOLLOWING)", false},
        {"SELECT A FROM T WHERE A = SUM(X) OVER (ROWS UNBOUNDED PRECEDING)", false},
        // An interval literal with a bad unit is no operand: the query's
        // WHERE, taken only whole, is left over.
        {"SELECT A FROM T WHERE A = INTERVAL '1' WEEK", false},
    };
    for (const auto &c : cases) {
        SqlRuleRun r(c.text);
        r.parser()->sql_statement(r.parser());
        EXPECT_EQ(r.errorCount(), 1u) << c.text;
        if (r.reports().size() != 1u) {
            ADD_FAILURE() << c.text << ": " << r.reports().size() << " reports";
            continue;
        }
        ANTLR3_UINT32 type = r.reports()[0].type;
        if (c.noViable) {
            EXPECT_EQ(type, ANTLR3_NO_VIABLE_ALT_EXCEPTION) << c.text;
        } else {
            EXPECT_TRUE(isMismatch(type) || type == ANTLR3_MISMATCHED_SET_EXCEPTION) << c.text << ": " << type;
        }
    }
}

// The forms that the rules above accept where a reader might not expect it.
TEST(Forms, AcceptedEdges)
{
    struct {
        const char *text;
        RuleCall call;
        const char *elements;
    } cases[] = {
        {"F()", CALL(analytic_function_call), "F ( )"},
        {"F(DISTINCT)", CALL(analytic_function_call), "F ( DISTINCT )"},
        {"F(, A)", CALL(analytic_function_call), "F ( , A )"},
        {"F(DISTINCT, A)", CALL(analytic_function_call), "F ( DISTINCT , A )"},
        {"F(IGNORE NULLS)", CALL(analytic_function_call), "F ( IGNORE NULLS )"},
        {"COUNT(*)", CALL(count_analytic_function), "COUNT ( * )"},
        {"COUNT(*) OVER ()", CALL(count_analytic_function), "COUNT ( * ) OVER ( )"},
        {"COUNT(DISTINCT X) OVER (PARTITION BY D)", CALL(count_analytic_function),
         "COUNT ( DISTINCT X ) OVER ( PARTITION BY D )"},
        {"MAX(*)", CALL(aggregate_function), "MAX ( * )"},
        // The OVER part of a percentile holds a partition alone.
        {"PERCENTILE_CONT(0.5) WITHIN GROUP (ORDER BY S) OVER ()", CALL(percentile_function),
         "PERCENTILE_CONT ( 0.5 ) WITHIN GROUP ( T_ORDER_BY_CLAUSE )"},
        // A string zone is the string alone.
        {"X AT TIME ZONE '+01' || ':00'", CALL(datetime_expression), "X AT TIME ZONE '+01'"},
        // The datetime operand is never itself a datetime expression.
        {"X AT LOCAL AT TIME ZONE 'UTC'", CALL(datetime_expression), "X AT LOCAL"},
        {"X AT TIME ZONE E AT LOCAL", CALL(datetime_expression), "X AT TIME ZONE E AT LOCAL"},
        // A trailing ( after MONTH that holds no number is left to the caller.
        {"(A - B) YEAR TO MONTH (X", CALL(interval_expression), "( A - B ) YEAR TO MONTH"},
        {"(A - B) DAY TO SECOND (3)", CALL(interval_expression), "( A - B ) DAY TO SECOND ( 3 )"},
        // An operand in parentheses takes no method call here.
        {"(X).M()", CALL(primary_expression), "( X )"},
        {"(X) AT LOCAL", CALL(primary_expression), "( X )"},
    };
    for (const auto &c : cases) {
        Outcome o = run(c.text, c.call);
        EXPECT_EQ(o.errors, 0u) << c.text;
        EXPECT_EQ(join(o.elements), c.elements) << c.text;
    }
}

// A trial leaves nothing behind: the rules it ran retype and mark no token
// and build no tree.
TEST(Speculation, LeavesTokensAsTheLexerMadeThem)
{
    const char *text =
        "CASE WHEN A = 1 THEN TRIM(LEADING 'a' FROM B) ELSE PKG.F(C) END + SUM(D) OVER (PARTITION BY E) "
        "- (F - G) DAY TO SECOND || H AT TIME ZONE DBTIMEZONE";
    SqlRuleRun r(text);
    std::vector<Token> before = r.tokens();
    r.state()->backtracking = 1;
    auto ret = r.parser()->sql_expression(r.parser());
    EXPECT_FALSE(r.state()->failed);
    EXPECT_EQ(ret.tree, nullptr);
    std::vector<Token> after = r.tokens();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); i++) {
        EXPECT_EQ(after[i].type, before[i].type) << after[i].text;
        EXPECT_EQ(after[i].user1, 0u) << after[i].text;
        EXPECT_EQ(after[i].user2, 0u) << after[i].text;
    }
    pANTLR3_COMMON_TOKEN next = r.parser()->pParser->tstream->_LT(r.parser()->pParser->tstream, 1);
    EXPECT_EQ(next->getType(next), ANTLR3_TOKEN_EOF);
}

// ---------------------------------------------------------------------------
// Work grows linearly with nesting, with or without a late error: every
// operand is tried in up to seven forms, each a speculative parse of all
// that it holds, so only the memo of speculative outcomes keeps deep
// nesting from multiplying the work.

using vostrel::repeat;

struct Shape {
    const char *name;
    const char *open;
    const char *close;
};

const Shape kShapes[] = {
    {"CastCaseCallParentheses", "CAST(CASE WHEN A = 1 THEN F((", ")) END AS NUMBER)"},
    {"AggregatesAndWindows", "SUM(F(X, ", ") OVER (PARTITION BY D))"},
    {"DatetimeOperands", "F(G(", ") AT LOCAL) AT TIME ZONE 'UTC'"},
    {"IntervalOperands", "(A - F(", ")) DAY TO SECOND"},
    {"SpecialFunctions", "TRIM(LEADING 'a' FROM LNNVL(X = ", "))"},
};

class NestingDepth : public testing::TestWithParam<Shape> {};

TEST_P(NestingDepth, WorkGrowsLinearly)
{
    const Shape &s = GetParam();
    for (bool lateError : {false, true}) {
        SCOPED_TRACE(lateError ? "with a late error" : "clean");
        vostrel::expectLinearGrowth({5, 10, 20, 40, 80}, [&](int depth) {
            vostrel::ParseResult r = vostrel::sql::parse("SELECT " + repeat(s.open, depth) + (lateError ? "1 +" : "1") +
                                                         repeat(s.close, depth) + " FROM T;");
            EXPECT_EQ(r.errors > 0, lateError) << "depth " << depth;
            return r.marks;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, NestingDepth, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape> &info) { return std::string(info.param.name); });

}  // namespace
