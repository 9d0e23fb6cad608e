// Datetime and interval expressions: the look-ahead that picks their
// operands and unit words, the rules themselves run one at a time, and
// whole statements.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "sql_rule_run.h"

namespace {

using vostrel::SqlRuleRun;
using vostrel::Token;

// ---------------------------------------------------------------------------
// The operand decision: a call (1), a CAST (2) or a simple operand (3),
// from the token types before the follow token; 0 is a dead end, and then
// the state it was met in is kept.

struct OperandCase {
    const char *text;
    ANTLR3_UINT32 follow;
    int alt;
    int deadEnd;  // checked only when alt is 0
};

std::ostream &operator<<(std::ostream &os, const OperandCase &c)
{
    return os << '"' << c.text << "\" before " << c.follow;
}

constexpr ANTLR3_UINT32 kAt = T__226;

const OperandCase kOperandCases[] = {
    // Settled by the first token.
    {"CAST", kAt, 2, 0},
    {"1 X", kAt, 3, 0},
    {"'s' X", kAt, 3, 0},
    {":A X", kAt, 3, 0},
    {": X", kAt, 3, 0},  // COLON, then whatever: the operand rule checks the rest
    {"DATE (", kAt, 3, 0},
    {"NULL", kAt, 3, 0},
    {"SYSDATE", kAt, 3, 0},
    {"USER", kAt, 3, 0},
    {"LEVEL", kAt, 3, 0},
    {"TRUE", kAt, 3, 0},
    {"FALSE", kAt, 3, 0},
    {"", kAt, 0, 0},
    {"(", kAt, 0, 0},
    {"+", kAt, 0, 0},
    {"-", kAt, 0, 0},
    {"PRIOR A", kAt, 0, 0},
    {"SELECT", kAt, 0, 0},
    {"CURSOR (", kAt, 0, 0},
    {"t_select", kAt, 0, 0},
    {"!", kAt, 0, 0},
    // A name directly before the follow token is a column.
    {"A AT B", kAt, 3, 0},
    {"ROWID AT B", kAt, 3, 0},
    {"ROWNUM AT B", kAt, 3, 0},
    {"SQL AT B", kAt, 3, 0},
    {"TIMESTAMP AT B", kAt, 3, 0},
    {"WHEN AT B", kAt, 3, 0},
    {"AT AT B", kAt, 3, 0},
    {"A.AT AT B", kAt, 3, 0},
    {"A.B.C AT", kAt, 3, 0},
    {"A.B.COUNT AT", kAt, 3, 0},
    {"A.AT B", kAt, 0, 12},
    // Where a name stops fitting.
    {"A", kAt, 0, 1},
    {"A.B", kAt, 0, 11},
    {"A.B.C", kAt, 0, 18},
    {"A,", kAt, 0, 1},
    {"A +", kAt, 0, 1},
    {"A =", kAt, 0, 1},
    {"ROWID +", kAt, 0, 3},
    {"ROWNUM +", kAt, 0, 4},
    {"COUNT +", kAt, 0, 8},
    {"A. .", kAt, 0, 9},
    {"A.B. .", kAt, 0, 17},
    {"A.ROWID +", kAt, 0, 13},
    {"A.ROWNUM +", kAt, 0, 14},
    // Calls and the outer-join mark.
    {"AT(1) AT", kAt, 1, 0},
    {"A()", kAt, 1, 0},
    {"A(*", kAt, 1, 0},
    {"A(B => 1", kAt, 1, 0},
    {"A(-", kAt, 1, 0},
    {"A(PRIOR", kAt, 1, 0},
    {"A(CONNECT_BY_ROOT", kAt, 1, 0},
    {"A(DISTINCT", kAt, 0, 10},
    {"A(", kAt, 0, 10},
    {"A(+) AT", kAt, 3, 0},
    {"A(+1", kAt, 1, 0},
    {"A(+ +", kAt, 0, 15},
    {"A(+ -", kAt, 0, 15},
    {"A(+ PRIOR", kAt, 0, 15},
    {"A(+ *", kAt, 0, 15},
    {"A(+", kAt, 0, 15},
    {"A.B()", kAt, 1, 0},
    {"A.B.C()", kAt, 1, 0},
    {"A.B.C(+)", kAt, 3, 0},
    {"A.B.C(+ X", kAt, 1, 0},
    // The four-part column is settled at its third dot.
    {"A.B.C.D", kAt, 3, 0},
    {"A.B.C.COUNT", kAt, 3, 0},
    {"A.B.COUNT.D", kAt, 0, 19},
    {"A.B.ROWID.D", kAt, 0, 20},
    {"A.B.ROWNUM.D", kAt, 0, 21},
    // Keywords that begin other forms elsewhere are names here.
    {"CASE WHEN", kAt, 0, 8},
    {"COUNT(*", kAt, 1, 0},
    {"EXTRACT(A", kAt, 1, 0},
    {"INTERVAL '1'", kAt, 0, 8},
    {"TIMESTAMP '2001-01-01'", kAt, 3, 0},
    {"TIMESTAMP 1", kAt, 0, 7},
    {"TIMESTAMP(1", kAt, 1, 0},
    {"SQL.A AT", kAt, 3, 0},
    {"SQL%ROWCOUNT", kAt, 3, 0},
    {"SQL%FOUND", kAt, 3, 0},
    {"SQL%NOTFOUND", kAt, 3, 0},
    {"SQL%ISOPEN", kAt, 3, 0},
    {"SQL%BULK_ROWCOUNT", kAt, 3, 0},
    {"SQL%CHARSET", kAt, 0, 2},
    {"TIMESTAMP Q'[2001-01-01]'", kAt, 3, 0},
    {"Q'[S]' X", kAt, 3, 0},
    // A cell reference is a single name followed by [.
    {"A[", kAt, 3, 0},
    {"ROWID[", kAt, 3, 0},
    {"TIMESTAMP[", kAt, 3, 0},
    {"SQL[", kAt, 3, 0},
    {"A.B[", kAt, 0, 11},
    {"A.COUNT[", kAt, 0, 12},
    {"A.ROWID[", kAt, 0, 13},
    {"A.ROWNUM[", kAt, 0, 14},
    // The first operand of an interval, before its minus.
    {"A - B", MINUS, 3, 0},
    {"F(X) - Y", MINUS, 1, 0},
    {"A + B", MINUS, 0, 1},
    {"(A)", MINUS, 0, 0},
    {"A.B[1]", MINUS, 0, 11},
    {"F(DISTINCT X)", MINUS, 0, 10},
    {"F(+-1)", MINUS, 0, 15},
    {"INTERVAL '1' DAY", MINUS, 0, 8},
    {"CASE WHEN", MINUS, 0, 8},
    {"A AT B", MINUS, 0, 1},
    // The second, before the closing parenthesis.
    {"B)", RPAREN, 3, 0},
    {"F(X))", RPAREN, 1, 0},
    {")", RPAREN, 0, 0},
    {"B + C", RPAREN, 0, 1},
    {"B - C", RPAREN, 0, 1},
};

class OperandDecision : public testing::TestWithParam<OperandCase> {};

TEST_P(OperandDecision, PicksTheOperandWithoutConsuming)
{
    const OperandCase &c = GetParam();
    SqlRuleRun r(c.text);
    auto ret = r.parser()->time_operand_decision(r.parser(), c.follow);
    EXPECT_EQ(ret.alt, c.alt);
    if (c.alt == 0) EXPECT_EQ(ret.deadEnd, c.deadEnd);
    EXPECT_EQ(r.input()->index(r.input()), 0);
    EXPECT_EQ(r.errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OperandDecision, testing::ValuesIn(kOperandCases));

// ---------------------------------------------------------------------------
// The shape of an interval's unit part: -1 when it fits.

struct UnitCase {
    const char *text;
    int deadEnd;
};

std::ostream &operator<<(std::ostream &os, const UnitCase &c) { return os << '"' << c.text << '"'; }

const UnitCase kUnitCases[] = {
    {"DAY TO SECOND", -1},
    {"DAY(3) TO SECOND(2)", -1},
    {"YEAR TO MONTH", -1},
    {"HOUR TO SECOND", -1},  // the words are told apart by their text later
    {"5", 0},
    {"", 0},
    {"DAY SECOND", 1},
    {"DAY(X", 2},
    {"DAY(3 TO", 4},
    {"DAY(3) SECOND", 6},
    {"DAY TO 5", 3},
    {"DAY(3) TO 5", 3},
};

class UnitDecision : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitDecision, FollowsTheShapeWithoutConsuming)
{
    SqlRuleRun r(GetParam().text);
    auto ret = r.parser()->interval_unit_decision(r.parser());
    EXPECT_EQ(ret.deadEnd, GetParam().deadEnd);
    EXPECT_EQ(r.input()->index(r.input()), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitDecision, testing::ValuesIn(kUnitCases));

// ---------------------------------------------------------------------------
// The rules run on their own, outside any speculation.

struct Outcome {
    std::string elements;  // texts of the tree's top-level nodes, joined by blanks
    std::vector<vostrel::Report> reports;
    ANTLR3_UINT32 errors = 0;
    std::string next;  // the first token not consumed, "" at the end
};

template <class Call>
Outcome run(const std::string &text, Call call)
{
    SqlRuleRun r(text);
    Outcome out;
    pANTLR3_BASE_TREE tree = call(r.parser()).tree;
    for (pANTLR3_BASE_TREE e : SqlRuleRun::elements(tree)) {
        out.elements += (out.elements.empty() ? "" : " ") + SqlRuleRun::text(e);
    }
    out.reports = r.reports();
    out.errors = r.errorCount();
    pANTLR3_COMMON_TOKEN t = r.parser()->pParser->tstream->_LT(r.parser()->pParser->tstream, 1);
    if (t->getType(t) != ANTLR3_TOKEN_EOF) out.next = vostrel::tokenOf(t).text;
    return out;
}

Outcome datetime(const std::string &text)
{
    return run(text, [](pOracleSQLParser p) { return p->datetime_expression(p); });
}

Outcome interval(const std::string &text)
{
    return run(text, [](pOracleSQLParser p) { return p->interval_expression(p); });
}

struct Accepted {
    const char *text;
    const char *elements;
    const char *next;
};

std::ostream &operator<<(std::ostream &os, const Accepted &c) { return os << '"' << c.text << '"'; }

const Accepted kDatetimes[] = {
    {"D AT LOCAL", "D AT LOCAL", ""},
    {"F(X) AT LOCAL", "F ( X ) AT LOCAL", ""},
    {"CAST(D AS TIMESTAMP) AT LOCAL", "CAST ( D AS TIMESTAMP ) AT LOCAL", ""},
    {"S.T.C AT LOCAL", "S . T . C AT LOCAL", ""},
    {"D AT TIME ZONE 'UTC'", "D AT TIME ZONE 'UTC'", ""},
    {"D AT TIME ZONE Q'[UTC]'", "D AT TIME ZONE Q'[UTC]'", ""},
    {"D AT TIME ZONE DBTIMEZONE", "D AT TIME ZONE DBTIMEZONE", ""},
    {"D AT TIME ZONE SESSIONTIMEZONE", "D AT TIME ZONE SESSIONTIMEZONE", ""},
    {"D AT TIME ZONE TZ", "D AT TIME ZONE TZ", ""},
    {"D AT TIME ZONE LOCAL", "D AT TIME ZONE LOCAL", ""},
    {"D AT TIME ZONE -5", "D AT TIME ZONE - 5", ""},
    {"D AT TIME ZONE (E)", "D AT TIME ZONE ( E )", ""},
    {"D AT TIME ZONE :TZ", "D AT TIME ZONE :TZ", ""},
    // A string zone is the string alone; any other zone is a whole expression.
    {"D AT TIME ZONE 'A' || 'B'", "D AT TIME ZONE 'A'", "||"},
    {"D AT TIME ZONE TZ || 'B'", "D AT TIME ZONE TZ || 'B'", ""},
    // The operand is never itself a datetime expression; a zone may be.
    {"D AT LOCAL AT TIME ZONE 'UTC'", "D AT LOCAL", "AT"},
    {"D AT TIME ZONE E AT LOCAL", "D AT TIME ZONE E AT LOCAL", ""},
};

class DatetimeAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(DatetimeAccepts, FlatListOfWhatItMatched)
{
    Outcome o = datetime(GetParam().text);
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.elements, GetParam().elements);
    EXPECT_EQ(o.next, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, DatetimeAccepts, testing::ValuesIn(kDatetimes));

const Accepted kIntervals[] = {
    {"(A - B) DAY TO SECOND", "( A - B ) DAY TO SECOND", ""},
    {"(A - B) DAY(3) TO SECOND(2)", "( A - B ) DAY ( 3 ) TO SECOND ( 2 )", ""},
    {"(A - B) YEAR TO MONTH", "( A - B ) YEAR TO MONTH", ""},
    {"(A - B) YEAR(2) TO MONTH(3)", "( A - B ) YEAR ( 2 ) TO MONTH ( 3 )", ""},
    {"(F(X) - CAST(D AS DATE)) DAY TO SECOND", "( F ( X ) - CAST ( D AS DATE ) ) DAY TO SECOND", ""},
    {"(SYSDATE - T.C(+)) DAY TO SECOND", "( SYSDATE - T . C ( + ) ) DAY TO SECOND", ""},
    {"(1 - 'x') YEAR TO MONTH", "( 1 - 'x' ) YEAR TO MONTH", ""},
    // A ( after MONTH that holds no number is left to the caller.
    {"(A - B) YEAR TO MONTH (X", "( A - B ) YEAR TO MONTH", "("},
};

class IntervalAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(IntervalAccepts, FlatListOfWhatItMatched)
{
    Outcome o = interval(GetParam().text);
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.elements, GetParam().elements);
    EXPECT_EQ(o.next, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntervalAccepts, testing::ValuesIn(kIntervals));

// Outside speculation each of these is reported once; in a parse they only
// make the trial of the form fail.
struct Rejected {
    const char *text;
    bool isInterval;
    ANTLR3_UINT32 type;
    const char *ruleName;  // for a failed predicate
};

std::ostream &operator<<(std::ostream &os, const Rejected &c) { return os << '"' << c.text << '"'; }

constexpr ANTLR3_UINT32 kMismatch = 0;

const Rejected kRejected[] = {
    // No operand, or no AT after it.
    {"D + 1", false, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(D) AT LOCAL", false, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"F(X) + 1", false, kMismatch, ""},
    // After AT.
    {"D AT ZONE 'UTC'", false, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"D AT 5", false, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"D AT 'LOCAL'", false, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"D AT", false, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"D AT TIME ZONE )", false, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"D AT TIME ZONE", false, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"D AT TIME ZONES 'UTC'", false, ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_zone"},
    // Operands of an interval: one term each, one minus between them.
    {"((A) - B) DAY TO SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A + B) DAY TO SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B - C) DAY TO SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - ) DAY TO SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - -B) DAY TO SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    // Units.
    {"(A - B) DAY TO MINUTE", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) HOUR TO SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) YEAR TO SECOND", true, ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_month"},
    {"(A - B) 5", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) DAY SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) DAY(X) TO SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) DAY(3 TO SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) DAY(3) SECOND", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) DAY TO 5", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    // A ( after SECOND must hold a precision, or the tail is no interval.
    {"(A - B) DAY TO SECOND (X", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) DAY TO SECOND(3 X", true, ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
    {"(A - B) YEAR TO MONTH(3 X", true, kMismatch, ""},
};

class Rejects : public testing::TestWithParam<Rejected> {};

TEST_P(Rejects, ReportedOnce)
{
    const Rejected &c = GetParam();
    Outcome o = c.isInterval ? interval(c.text) : datetime(c.text);
    EXPECT_EQ(o.errors, 1u);
    ASSERT_EQ(o.reports.size(), 1u);
    if (c.type == kMismatch) {
        ANTLR3_UINT32 t = o.reports[0].type;
        EXPECT_TRUE(t == ANTLR3_RECOGNITION_EXCEPTION || t == ANTLR3_MISMATCHED_TOKEN_EXCEPTION ||
                    t == ANTLR3_UNWANTED_TOKEN_EXCEPTION || t == ANTLR3_MISSING_TOKEN_EXCEPTION)
            << t;
    } else {
        EXPECT_EQ(o.reports[0].type, c.type);
    }
    if (c.type == ANTLR3_FAILED_PREDICATE_EXCEPTION) EXPECT_EQ(o.reports[0].ruleName, c.ruleName);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rejects, testing::ValuesIn(kRejected));

// Trials: a trial that holds leaves the memo entry by which the next trial
// at the same place ends at once; neither builds a tree or marks a token.
TEST(Trial, HeldTrialIsAnsweredFromTheMemo)
{
    // Nothing at the very first token is answered from the memo, so each
    // starts one token in.
    for (const char *text : {", D AT TIME ZONE 'UTC'", ", (A - B) DAY TO SECOND"}) {
        SqlRuleRun r(text);
        bool isInterval = text[2] == '(';
        r.state()->backtracking = 1;
        pANTLR3_INT_STREAM in = r.input();
        in->consume(in);
        ANTLR3_MARKER m = in->mark(in);
        auto first = isInterval ? r.parser()->interval_expression(r.parser()).stop
                                : r.parser()->datetime_expression(r.parser()).stop;
        EXPECT_FALSE(r.state()->failed) << text;
        ASSERT_NE(first, nullptr) << text;
        ANTLR3_MARKER end = in->index(in);
        in->rewind(in, m);
        auto again = isInterval ? r.parser()->interval_expression(r.parser()).start
                                : r.parser()->datetime_expression(r.parser()).start;
        EXPECT_EQ(again, nullptr) << text;  // ended at the memo test
        EXPECT_EQ(in->index(in), end) << text;
        for (const Token &t : r.tokens()) {
            EXPECT_NE(t.type, static_cast<ANTLR3_UINT32>(T_RESERVED)) << t.text;
            EXPECT_EQ(t.user1, 0u) << t.text;
        }
    }
}

// The words keep their text and become reserved words; a string zone keeps
// its type.
TEST(Marks, WordsBecomeReserved)
{
    struct {
        const char *text;
        bool isInterval;
        std::vector<const char *> words;
    } cases[] = {
        {"D AT LOCAL", false, {"AT", "LOCAL"}},
        {"D AT TIME ZONE DBTIMEZONE", false, {"AT", "TIME", "ZONE", "DBTIMEZONE"}},
        {"D AT TIME ZONE SESSIONTIMEZONE", false, {"SESSIONTIMEZONE"}},
        {"(A - B) DAY(3) TO SECOND", true, {"DAY", "TO", "SECOND"}},
        {"(A - B) YEAR TO MONTH", true, {"YEAR", "TO", "MONTH"}},
    };
    for (const auto &c : cases) {
        SqlRuleRun r(c.text);
        if (c.isInterval) {
            r.parser()->interval_expression(r.parser());
        } else {
            r.parser()->datetime_expression(r.parser());
        }
        ASSERT_EQ(r.errorCount(), 0u) << c.text;
        std::vector<Token> tokens = r.tokens();
        for (const char *w : c.words) {
            auto t = std::find_if(tokens.begin(), tokens.end(), [&](const Token &t) { return t.text == w; });
            ASSERT_NE(t, tokens.end()) << w;
            EXPECT_EQ(t->type, static_cast<ANTLR3_UINT32>(T_RESERVED)) << w;
            EXPECT_EQ(t->user1, static_cast<ANTLR3_UINT32>(T_RESERVED)) << w;
        }
    }
    SqlRuleRun r("D AT TIME ZONE 'UTC'");
    r.parser()->datetime_expression(r.parser());
    EXPECT_EQ(r.tokens().back().type, static_cast<ANTLR3_UINT32>(QUOTED_STRING));
    EXPECT_EQ(r.tokens().back().user1, 0u);
}

// In a whole statement an interval that does not parse is no interval: the
// parenthesis is read as a parenthesised expression and its unit words are
// left over. In a query's WHERE the comparison before them still stands and
// the statement stops at the first unit word; nothing after it matches, so
// the fault is counted once. (In an UPDATE or DELETE a unit word, an ID,
// would begin the error-logging clause and be counted again there.)
TEST(Statement, AnIntervalThatDoesNotParseIsCountedOnce)
{
    const char *texts[] = {
        "SELECT A FROM T WHERE A = (B - C) DAY TO MINUTE",  // a bad unit
        "SELECT A FROM T WHERE A = (B - C) HOUR TO SECOND",
        "SELECT A FROM T WHERE A = (B - C) YEAR TO SECOND",
        "SELECT A FROM T WHERE A = (B + C) DAY TO SECOND",  // one minus between two terms
        "SELECT A FROM T WHERE A = (B - C - D) DAY TO SECOND",
        "SELECT A FROM T WHERE A = (B - C) DAY TO SECOND (X",  // a ( after SECOND without a number
    };
    for (const char *text : texts) {
        SqlRuleRun r(text);
        r.parser()->sql_statement(r.parser());
        EXPECT_EQ(r.errorCount(), 1u) << text;
        if (r.reports().size() != 1u) {
            ADD_FAILURE() << text << ": " << r.reports().size() << " reports";
            continue;
        }
        ANTLR3_UINT32 t = r.reports()[0].type;
        EXPECT_TRUE(t == ANTLR3_MISMATCHED_SET_EXCEPTION || t == ANTLR3_RECOGNITION_EXCEPTION ||
                    t == ANTLR3_MISMATCHED_TOKEN_EXCEPTION || t == ANTLR3_UNWANTED_TOKEN_EXCEPTION ||
                    t == ANTLR3_MISSING_TOKEN_EXCEPTION)
            << text << ": " << t;
    }
}

}  // namespace
