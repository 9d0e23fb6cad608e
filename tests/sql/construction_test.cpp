// The SQL front end when memory runs out: its constructors, and the room
// its set-operator loops take as chains nest in parenthesised operands.
#include "alloc_sweep.h"
#include "growth.h"
#include "sql_rule_run.h"

namespace {

using vostrel::expectNullAndNothingKept;

TEST(SqlConstruction, ParserGivesEverythingBackWhenAPartCannotBeMade)
{
    vostrel::FrontEnd<vostrel::SqlTraits> f("DELETE FROM T;");
    f.fill();
    auto make = [&] { return OracleSQLParserNew(f.tokens); };
    auto destroy = [](pOracleSQLParser p) { p->free(p); };
    expectNullAndNothingKept(sizeof(OracleSQLParser), make, destroy);
    for (const auto &part : vostrel::kParserParts) {
        SCOPED_TRACE(part.name);
        expectNullAndNothingKept(part.size, make, destroy);
    }
    // And with memory back, the same stream makes a parser.
    pOracleSQLParser p = make();
    ASSERT_NE(p, nullptr);
    destroy(p);
}

TEST(SqlConstruction, LexerReturnsNullWithoutItsContext)
{
    std::string text = "DELETE FROM T;";
    pANTLR3_INPUT_STREAM in = vostrel::newInput(text);
    expectNullAndNothingKept(sizeof(OracleSQLLexer), [&] { return OracleSQLLexerNew(in); },
                             [](pOracleSQLLexer l) { l->free(l); });
    in->close(in);
}

// From 64 parenthesised operands on, each starting a chain of its own, the
// set-operator loops keep more callers than the parser holds in place:
// their room doubles on the heap (128 callers in place, then 256, 512).
// Without memory for it the chain inside is read by recursion, as the
// grammar says: a short one parses as it does with memory, a long one
// reaches the nesting limit; either way the parse ends with its error
// counted and nothing is kept once the parser goes.
TEST(SqlSetOperatorLoops, WithoutRoomForMoreCallersChainsAreReadByRecursion)
{
    const std::size_t caller = sizeof(VostrelFoldCaller);
    struct Case {
        int levels;
        int branches;
        std::size_t failing;  // the room that cannot be had, in bytes
        bool limitReached;
    };
    const Case cases[] = {
        {64, 10, 2 * VOSTREL_FOLD_CALLERS * caller, false},
        {64, 2400, 2 * VOSTREL_FOLD_CALLERS * caller, true},
        {200, 10, 4 * VOSTREL_FOLD_CALLERS * caller, false},
        {200, 2400, 4 * VOSTREL_FOLD_CALLERS * caller, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, " + std::to_string(c.branches) + " branches");
        std::string text = vostrel::repeat("SELECT A FROM T UNION (", c.levels) + "SELECT A FROM T" +
                           vostrel::repeat(" UNION ALL SELECT A FROM T", c.branches) +
                           vostrel::repeat(")", c.levels) + ";";
        std::string withRoom;
        {
            vostrel::SqlRuleRun r(text);
            withRoom = vostrel::listTree(r.parser()->sql_statement(r.parser()).tree);
            ASSERT_EQ(r.errorCount(), 0u);
        }
        long before = countingAllocLive();
        {
            vostrel::SqlRuleRun r(text);
            countingAllocFailSize(c.failing, -1);
            pANTLR3_BASE_TREE tree = r.parser()->sql_statement(r.parser()).tree;
            long seen = countingAllocSizeSeen();
            countingAllocFailSize(0, 0);
            EXPECT_GT(seen, 0) << "no room of " << c.failing << " bytes was asked for";
            EXPECT_EQ(r.input()->_LA(r.input(), 1), ANTLR3_TOKEN_EOF);
            if (c.limitReached) {
                ASSERT_EQ(r.errorCount(), 1u);
                ASSERT_EQ(r.reports().size(), 1u);
                EXPECT_EQ(r.reports()[0].message,
                          "nesting limit reached: more than " + std::to_string(VOSTREL_NESTING_LIMIT) + " nested rules");
            } else {
                EXPECT_EQ(r.errorCount(), 0u);
                EXPECT_EQ(vostrel::listTree(tree), withRoom);
            }
        }
        EXPECT_EQ(countingAllocLive(), before);
    }
}

}  // namespace
