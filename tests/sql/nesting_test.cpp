// Nesting of any depth in a SQL statement ends in one counted error that
// names the nesting limit, never in a signal; the statement is read to its
// end, so a host that parses statement after statement goes on with the
// next one as if nothing had happened.
#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <string>
#include <utility>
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

// The least stacks a thread may have stop even three parentheses, and the
// nesting error's report must fit in the half of the stack the floor keeps
// (see the PL/SQL nesting tests); it is the one printf writes.
TEST(NestingOnTheLeastStacks, ReportsTheErrorNotASignal)
{
    const std::string text = "SELECT (((1))) FROM T;";
    for (std::size_t bytes : {static_cast<std::size_t>(PTHREAD_STACK_MIN), std::size_t{20} << 10}) {
        SCOPED_TRACE(std::to_string(bytes) + " bytes");
        vostrel::ReportedOutcome o = vostrel::parseOnStack<vostrel::SqlTraits>(text, bytes);
        EXPECT_EQ(o.errors, 1u);
        EXPECT_EQ(o.err, o.expected);
        EXPECT_EQ(o.err.find("test(1)  : error 100 : nesting limit reached: the stack is nearly full, at offset "), 0u)
            << o.err;
    }
}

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

// A flat chain of set operators is no nesting, however long: a data load
// written as one INSERT with a branch per row has thousands of them. The
// tree still nests to the right, every T_UNION under the one before it.

struct Chain {
    const char *name;
    const char *before;
    const char *first;
    const char *branch;  // one operator and its operand
    const char *after;
    int branchesPerCopy;
    std::string make(int branches, const std::string &last = "") const
    {
        return before + std::string(first) + repeat(branch, branches / branchesPerCopy) + last + after;
    }
};

const Chain kChains[] = {
    {"UnionAll", "", "SELECT A FROM T", " UNION ALL SELECT A FROM T", ";", 1},
    {"Mixed", "", "SELECT A FROM T",
     " UNION SELECT A FROM T UNION ALL SELECT B FROM U INTERSECT SELECT C FROM V MINUS SELECT D FROM W", ";", 4},
    {"Parenthesised", "", "(SELECT A FROM T)", " UNION ALL (SELECT A FROM T)", ";", 1},
    {"ParenthesisedThenPlain", "", "(SELECT A FROM T)", " UNION (SELECT A FROM T) MINUS SELECT A FROM T", ";", 2},
    {"Ordered", "", "SELECT A FROM T", " UNION ALL SELECT A FROM T", " ORDER BY 1 FOR UPDATE;", 1},
    {"InsertSelect", "INSERT INTO T (A, B) ", "SELECT 1, 'A' FROM DUAL", " UNION ALL SELECT 2, 'B' FROM DUAL", ";", 1},
    {"InSubquery", "DELETE FROM T WHERE A IN (", "SELECT A FROM T", " UNION SELECT A FROM U", ");", 1},
    {"With", "WITH Q AS (", "SELECT A FROM T", " UNION ALL SELECT A FROM T", ") SELECT A FROM Q;", 1},
};

std::string chainName(const testing::TestParamInfo<Chain> &info)
{
    return info.param.name;
}

// The T_UNION nodes of a tree, and the most of them on one path from the
// root. Walked without recursion: the tree is as deep as the chain is long.
struct UnionNodes {
    std::size_t count = 0;
    std::size_t onOnePath = 0;
};

UnionNodes unionNodes(pANTLR3_BASE_TREE root)
{
    UnionNodes out;
    std::vector<std::pair<pANTLR3_BASE_TREE, std::size_t>> pending{{root, 0}};
    while (!pending.empty()) {
        auto [t, above] = pending.back();
        pending.pop_back();
        if (t == nullptr) continue;
        std::size_t here = above + (t->getType(t) == T_UNION ? 1 : 0);
        out.count += here - above;
        out.onOnePath = std::max(out.onOnePath, here);
        for (ANTLR3_UINT32 i = 0; i < t->getChildCount(t); i++) {
            pending.push_back({static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i)), here});
        }
    }
    return out;
}

class SetOperatorChain : public testing::TestWithParam<Chain> {};

// Four times the operators that used to reach the limit, and a limit of
// 100 nested rules, which a chain of three operators reached.
TEST_P(SetOperatorChain, AnyLengthParsesWithinTheNestingLimit)
{
    const int branches = 10000;
    for (ANTLR3_UINT32 limit : {0u, 100u}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        SqlRuleRun r(GetParam().make(branches));
        r.parser()->vostrelNesting.limit = limit;
        pANTLR3_BASE_TREE tree = r.parser()->sql_statement(r.parser()).tree;
        EXPECT_EQ(r.errorCount(), 0u);
        EXPECT_TRUE(r.reports().empty());
        UnionNodes unions = unionNodes(tree);
        EXPECT_EQ(unions.count, static_cast<std::size_t>(branches));
        EXPECT_EQ(unions.onOnePath, static_cast<std::size_t>(branches));
    }
}

// A malformed last branch gives the reports it gives after a short chain,
// however far its failure unwinds the chain.
TEST_P(SetOperatorChain, AnErrorAtTheEndIsReportedAsAfterAShortChain)
{
    auto reports = [&](int branches) {
        SqlRuleRun r(GetParam().make(branches, " UNION 5"));
        r.parser()->vostrelNesting.limit = 100;
        r.parser()->sql_statement(r.parser());
        EXPECT_EQ(r.errorCount(), r.reports().size());
        std::vector<std::string> out;
        for (const vostrel::Report &report : r.reports()) {
            out.push_back(std::to_string(report.type) + " " + report.message + " in " + report.ruleName + " at " +
                          report.at);
        }
        return out;
    };
    std::vector<std::string> shortChain = reports(4);
    EXPECT_FALSE(shortChain.empty());
    EXPECT_EQ(reports(10000), shortChain);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SetOperatorChain, testing::ValuesIn(kChains), chainName);

// A long chain inside parenthesised operands that each start a chain of
// their own: every level keeps two rules in progress that the loops must
// recognise as callers, however many levels there are, or the inner chain
// is read by recursion and reaches the nesting limit.
std::string chainInOperands(int levels, int branches)
{
    return repeat("SELECT A FROM T UNION (", levels) + "SELECT A FROM T" +
           repeat(" UNION ALL SELECT A FROM T", branches) + repeat(")", levels) + ";";
}

constexpr int kInnerBranches = 2400;

TEST(SetOperatorChainInOperands, ParsesWithTheTreeOfTheChains)
{
    for (int levels : {1, 62, 64, 100, 200, 500}) {
        SCOPED_TRACE(std::to_string(levels) + " levels");
        SqlRuleRun r(chainInOperands(levels, kInnerBranches));
        pANTLR3_BASE_TREE tree = r.parser()->sql_statement(r.parser()).tree;
        EXPECT_EQ(r.errorCount(), 0u);
        EXPECT_TRUE(r.reports().empty());
        EXPECT_EQ(r.input()->_LA(r.input(), 1), ANTLR3_TOKEN_EOF);
        UnionNodes unions = unionNodes(tree);
        EXPECT_EQ(unions.count, static_cast<std::size_t>(levels + kInnerBranches));
        EXPECT_EQ(unions.onOnePath, static_cast<std::size_t>(levels + kInnerBranches));
    }
}

// Only the parentheses count against the limit: four rule calls a level,
// and 20 in progress around the innermost chain. The sanitizer build's
// frames fill the 8 MB stack before the default limit here (near 990
// levels, where its stack floor stops the parse), so there it is held to
// the lower limit alone.
TEST(SetOperatorChainInOperands, HoldsExactlyTheLimitAndNoMore)
{
#if defined(__SANITIZE_ADDRESS__)
    const ANTLR3_UINT32 limits[] = {1000u};
#else
    const ANTLR3_UINT32 limits[] = {1000u, 0u};
#endif
    for (ANTLR3_UINT32 limit : limits) {
        ANTLR3_UINT32 inForce = limit == 0 ? VOSTREL_NESTING_LIMIT : limit;
        SCOPED_TRACE("limit " + std::to_string(inForce));
        int deepest = (static_cast<int>(inForce) - 20) / 4;
        Outcome clean = parse(chainInOperands(deepest, kInnerBranches), limit);
        EXPECT_EQ(clean.errors, 0u);
        EXPECT_TRUE(clean.reports.empty());
        EXPECT_TRUE(clean.atEnd);
        expectNestingError(parse(chainInOperands(deepest + 1, kInnerBranches), limit), limitMessage(inForce));
    }
}

}  // namespace
