// Nested parentheses and calls in a statement: each level hands its flat
// list of children on to the next, and the work done building the tree
// must grow linearly with the depth.
#include <gtest/gtest.h>

#include <string>

#include "growth.h"
#include "sql_rule_run.h"
#include "tree_work.h"

namespace {

using vostrel::repeat;
using vostrel::SqlTraits;

TEST(DeepTree, ParenthesesTakeLinearWork)
{
    vostrel::expectLinearTreeWork<SqlTraits>(
        [](int d) { return "SELECT " + repeat("(", d) + "1" + repeat(")", d) + " FROM T"; });
}

TEST(DeepTree, CallsTakeLinearWork)
{
    vostrel::expectLinearTreeWork<SqlTraits>(
        [](int d) { return "SELECT " + repeat("F(", d) + "1" + repeat(")", d) + " FROM T"; });
}

}  // namespace
