// The SQL parser context: constructors, grammar file name, the state they
// set up, release, and the memo answers every rule gets while speculating.
#include <gtest/gtest.h>

#include "harness.h"
#include "report_flood.h"
#include "sql_rule_run.h"

namespace {

using vostrel::FrontEnd;
using vostrel::SqlRuleRun;
using vostrel::SqlTraits;

TEST(SqlParserContext, NewAndNewSSDWithoutAStateBehaveTheSame)
{
    FrontEnd<SqlTraits> f("DELETE FROM T");
    pOracleSQLParser a = OracleSQLParserNew(f.tokens);
    pOracleSQLParser b = OracleSQLParserNewSSD(f.tokens, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (pOracleSQLParser p : {a, b}) {
        pANTLR3_RECOGNIZER_SHARED_STATE st = p->pParser->rec->state;
        EXPECT_EQ(st->errorCount, 0u);
        EXPECT_EQ(st->backtracking, 0);
        EXPECT_NE(st->ruleMemo, nullptr);
        EXPECT_EQ(st->tokenNames, OracleSQLTokenNames);
        EXPECT_NE(p->adaptor, nullptr);
        EXPECT_NE(p->vectors, nullptr);
        EXPECT_STREQ(p->getGrammarFileName(), "OracleSQL.g");
    }
    EXPECT_NE(a->pParser->rec->state, b->pParser->rec->state);

    b->free(b);
    a->free(a);

    // Each parses a statement to the same tree (a parse retypes the words
    // it takes, so each gets a token stream of its own).
    std::string listing[2];
    for (int i = 0; i < 2; i++) {
        FrontEnd<SqlTraits> g("DELETE FROM T");
        pOracleSQLParser p = i == 0 ? OracleSQLParserNew(g.tokens) : OracleSQLParserNewSSD(g.tokens, nullptr);
        ASSERT_NE(p, nullptr);
        auto r = p->sql_statement(p);
        EXPECT_EQ(p->pParser->rec->state->errorCount, 0u);
        listing[i] = vostrel::listTree(r.tree);
        p->free(p);
    }
    EXPECT_EQ(listing[0], listing[1]);
    EXPECT_EQ(listing[0], "1\t1\tDELETE\n1\t1\tFROM\n1\t1\tT\n1\t1\t<EOF>\n");
}

TEST(SqlParserContext, FreeWithTheMemoAlreadyGone)
{
    FrontEnd<SqlTraits> f("DELETE FROM T");
    pOracleSQLParser p = OracleSQLParserNew(f.tokens);
    ASSERT_NE(p, nullptr);
    pANTLR3_RECOGNIZER_SHARED_STATE st = p->pParser->rec->state;
    st->ruleMemo->free(st->ruleMemo);
    st->ruleMemo = nullptr;
    p->free(p);  // the sanitizer build sees a double free or a leak here
}

TEST(SqlParserContext, ResetKeepsTheContext)
{
    SqlRuleRun r("DELETE FROM T");
    pOracleSQLParser p = r.parser();
    p->reset(p);
    EXPECT_EQ(r.state()->errorCount, 0u);
    EXPECT_EQ(r.state()->backtracking, 0);
    EXPECT_NE(p->sql_statement, nullptr);
}

TEST(SqlRuleFrame, SpeculationIsAnsweredFromTheMemoBothWays)
{
    // Not at the first token: the runtime's memo never answers there.
    SqlRuleRun r("ALL SELECT");
    pOracleSQLParser p = r.parser();
    pANTLR3_INT_STREAM in = r.input();
    r.state()->backtracking = 1;

    // A success is remembered: the second call returns at once, empty.
    in->seek(in, 2);
    auto first = p->r_select(p);
    EXPECT_FALSE(r.state()->failed);
    EXPECT_EQ(in->index(in), 3);
    EXPECT_NE(first.stop, nullptr);
    in->seek(in, 2);
    auto again = p->r_select(p);
    EXPECT_EQ(in->index(in), 3);
    EXPECT_EQ(again.stop, nullptr);
    EXPECT_EQ(again.tree, nullptr);

    // A failure is remembered too, so nested attempts stay linear.
    in->seek(in, 2);
    p->r_from(p);
    EXPECT_TRUE(r.state()->failed);
    r.state()->failed = ANTLR3_FALSE;
    ANTLR3_MARKER before = in->index(in);
    p->r_from(p);
    EXPECT_TRUE(r.state()->failed);
    EXPECT_EQ(in->index(in), before);
    r.state()->backtracking = 0;
    r.state()->failed = ANTLR3_FALSE;

    // Nothing was retyped while speculating.
    ASSERT_EQ(r.tokens().size(), 2u);
    EXPECT_EQ(r.tokens()[1].type, static_cast<std::uint32_t>(T__197));
}

// A statement with an error in every item: the reports stop after the
// first hundred, each token described by its offsets in the input.
TEST(SqlRuleFrame, ParserReportsAreBounded)
{
    std::string text = "UPDATE T SET ";
    for (int i = 0; i < 1000; i++) text += "A = , ";
    text += "B = 1;";
    vostrel::expectBoundedParserFlood<SqlTraits>(
        vostrel::sql::parse, text, 1000,
        "test(1)  : error 3 : , at offset 16\n"
        "    near [Index: 10 (Start: 17-Stop: 17) =',', type<62> Line: 1 LinePos:16]\n"
        "     : cannot match to any predicted input...\n");
}

}  // namespace
