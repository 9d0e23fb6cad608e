// Building the tree of nested parentheses and calls: each level hands its
// flat list of children on to the next, and the work done for it must grow
// linearly with the depth. The lists end up in vectors with room at the
// front, which every tree step must handle like any other.
#include <gtest/gtest.h>

#include <string>

#include "growth.h"
#include "rule_run.h"
#include "tree_work.h"

namespace {

using vostrel::PlsqlTraits;
using vostrel::repeat;
using vostrel::RuleRun;

TEST(DeepTree, ParenthesesTakeLinearWork)
{
    vostrel::expectLinearTreeWork<PlsqlTraits>(
        [](int d) { return "BEGIN X := " + repeat("(", d) + "1" + repeat(")", d) + "; END;"; });
}

TEST(DeepTree, CallsTakeLinearWork)
{
    vostrel::expectLinearTreeWork<PlsqlTraits>(
        [](int d) { return "BEGIN X := " + repeat("F(", d) + "1" + repeat(")", d) + "; END;"; });
}

TEST(DeepTree, ListingHoldsEveryLevel)
{
    // One line per token under the assignment, all at one depth.
    const int depth = 3000;
    vostrel::TreeWorkResult r = vostrel::treeWork<PlsqlTraits>(
        "BEGIN X := " + repeat("(", depth) + "1" + repeat(")", depth) + "; END;");
    ASSERT_EQ(r.errors, 0u);
    const std::string expected = "0\t1\tT_BLOCK_BLOCK\n0\t2\tT_BLOCK_BLOCK\n1\t2\tBEGIN\n0\t3\tT_ASSIGN\n"
                                 "1\t3\tX\n1\t3\t:=\n" +
                                 repeat("1\t3\t(\n", depth) + "1\t3\t1\n" + repeat("1\t3\t)\n", depth) +
                                 "1\t2\t;\n1\t1\tEND\n";
    EXPECT_EQ(r.listing, expected);
}

std::string textOf(pANTLR3_BASE_TREE t)
{
    pANTLR3_STRING s = t->getText(t);
    return std::string(reinterpret_cast<char *>(s->chars), s->len);
}

std::string childTexts(pANTLR3_BASE_TREE t)
{
    std::string out;
    for (ANTLR3_UINT32 i = 0; i < t->getChildCount(t); i++) {
        out += textOf(static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i))) + " ";
    }
    return out;
}

TEST(AdoptedChildren, TreeStepsWorkOnTheirLists)
{
    RuleRun r("BEGIN X := " + repeat("(", 40) + "1" + repeat(")", 40) + "; X := (2); END;");
    pANTLR3_BASE_TREE unit = r.parser()->compilation_unit(r.parser()).tree;
    ASSERT_EQ(r.errorCount(), 0u);
    pANTLR3_BASE_TREE block = static_cast<pANTLR3_BASE_TREE>(unit->getChild(unit, 0));
    pANTLR3_BASE_TREE assign = static_cast<pANTLR3_BASE_TREE>(block->getChild(block, 1));
    ASSERT_EQ(textOf(assign), "T_ASSIGN");
    ASSERT_EQ(assign->getChildCount(assign), 83u);
    // Children that joined a real node from a list know their place in it
    // (the runtime numbers no child added alone, such as X and :=).
    for (ANTLR3_UINT32 i = 2; i < 83; i++) {
        pANTLR3_BASE_TREE child = static_cast<pANTLR3_BASE_TREE>(assign->getChild(assign, i));
        EXPECT_EQ(child->getChildIndex(child), static_cast<ANTLR3_INT32>(i));
    }

    pANTLR3_BASE_TREE_ADAPTOR adaptor = r.parser()->adaptor;
    pANTLR3_BASE_TREE copy = static_cast<pANTLR3_BASE_TREE>(adaptor->dupTree(adaptor, assign));
    EXPECT_EQ(vostrel::listTree(copy), vostrel::listTree(assign));

    const std::string inner = repeat("( ", 40) + "1 " + repeat(") ", 40);
    auto node = [&](const char *text) {
        return static_cast<pANTLR3_BASE_TREE>(
            adaptor->createTypeText(adaptor, ANTLR3_TOKEN_INVALID, reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(text))));
    };
    assign->setChild(assign, 0, node("Y"));
    EXPECT_EQ(childTexts(assign), "Y := " + inner);
    assign->deleteChild(assign, 1);
    EXPECT_EQ(childTexts(assign), "Y " + inner);
    // Past the end of its buffer, the list grows.
    for (int i = 0; i < 200; i++) assign->addChild(assign, node("Z"));
    EXPECT_EQ(childTexts(assign), "Y " + inner + repeat("Z ", 200));
    pANTLR3_BASE_TREE pair = static_cast<pANTLR3_BASE_TREE>(adaptor->nilNode(adaptor));
    adaptor->addChild(adaptor, pair, node("A"));
    adaptor->addChild(adaptor, pair, node("B"));
    assign->replaceChildren(assign, 1, 40, pair);
    EXPECT_EQ(childTexts(assign), "Y A B 1 " + repeat(") ", 40) + repeat("Z ", 200));

    // The second assignment is built after the first one's lists were
    // given back, in vectors used again.
    pANTLR3_BASE_TREE second = static_cast<pANTLR3_BASE_TREE>(block->getChild(block, 3));
    EXPECT_EQ(childTexts(second), "X := ( 2 ) ");
}

}  // namespace
