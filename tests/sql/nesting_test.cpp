// Nesting of any depth in a SQL statement ends in one counted error that
// names the nesting limit, never in a signal; the statement is read to its
// end, so a host that parses statement after statement goes on with the
// next one as if nothing had happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nesting.h"
#include "harness.h"
#include "small_stack.h"
#include "sql_rule_run.h"

namespace {

using vostrel::expectNestingError;
using vostrel::limitMessage;
using vostrel::Nested;
using vostrel::repeat;
using Outcome = vostrel::NestingOutcome;
using vostrel::SqlRuleRun;

// Parentheses and calls are two tokens a level: a million of them. The
// others are longer, and ten times the limit's depth shows the same.
const Nested kShapes[] = {
    {"Parentheses", "SELECT ", "(", "1", ")", " FROM T;", 1000000},
    {"Calls", "SELECT ", "F(", "1", ")", " FROM T;", 1000000},
    {"Subqueries", "SELECT A FROM T WHERE ", "A IN (SELECT A FROM T WHERE ", "A = 1", ")", ";", 20000},
    {"Conditions", "SELECT A FROM T WHERE ", "A = 1 AND (", "A = 1", ")", ";", 20000},
    {"Cases", "SELECT ", "CASE WHEN A = 1 THEN ", "1", " END", " FROM T;", 20000},
};

Outcome parse(const std::string &text, ANTLR3_UINT32 limit = 0)
{
    return vostrel::parseNested<vostrel::SqlTraits>(text, limit);
}

class DeepStatement : public testing::TestWithParam<Nested> {};

TEST_P(DeepStatement, CountsOneNestingError)
{
    expectNestingError(parse(GetParam().make(GetParam().deep)), limitMessage(VOSTREL_NESTING_LIMIT));
}

TEST_P(DeepStatement, OnASmallStackEndsInTheErrorNotASignal)
{
    std::string text = GetParam().make(20000);
    Outcome o{};
    vostrel::runOnStack(256 * 1024, [&] { o = parse(text); });
    expectNestingError(o, "nesting limit reached: the stack is nearly full");
}

// The statement after a stopped one, on the same parser, parses as it does
// alone: no error of its own, the same tree.
TEST_P(DeepStatement, TheNextStatementParsesNormally)
{
    const std::string next = "SELECT A FROM T WHERE B = 1;";
    SqlRuleRun r(GetParam().make(20000) + " " + next);
    r.parser()->sql_statement(r.parser());
    ASSERT_EQ(r.errorCount(), 1u);
    pANTLR3_BASE_TREE tree = r.parser()->sql_statement(r.parser()).tree;
    EXPECT_EQ(r.errorCount(), 1u);
    EXPECT_EQ(r.reports().size(), 1u);
    EXPECT_EQ(vostrel::listTree(tree), vostrel::sql::parse(next).listing);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeepStatement, testing::ValuesIn(kShapes), vostrel::nestedName);

// Calls in progress at the innermost operand: 11 and 7 a level for
// parenthesised expressions, 18 and 8 a level for IN subqueries.
TEST(NestingLimit, HoldsExactlyTheLimitAndNoMore)
{
    struct Boundary {
        const Nested &shape;
        int base;
        int perLevel;
    };
    const Boundary boundaries[] = {{kShapes[0], 11, 7}, {kShapes[2], 18, 8}};
    for (ANTLR3_UINT32 limit : {0u, 100u}) {
        ANTLR3_UINT32 inForce = limit == 0 ? VOSTREL_NESTING_LIMIT : limit;
        for (const Boundary &b : boundaries) {
            SCOPED_TRACE(std::string(b.shape.name) + " under the limit " + std::to_string(inForce));
            int deepest = (static_cast<int>(inForce) - b.base) / b.perLevel;
            Outcome clean = parse(b.shape.make(deepest), limit);
            EXPECT_EQ(clean.errors, 0u);
            EXPECT_TRUE(clean.reports.empty());
            expectNestingError(parse(b.shape.make(deepest + 1), limit), limitMessage(inForce));
        }
    }
}

}  // namespace
