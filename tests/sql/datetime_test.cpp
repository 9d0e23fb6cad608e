// Datetime and interval expressions: the look-ahead that picks their
// operands and unit words, the rules themselves run one at a time, and
// whole statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "sql_rule_run.h"

namespace {

using vostrel::SqlRuleRun;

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

}  // namespace
