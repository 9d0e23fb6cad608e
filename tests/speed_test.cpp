// Work done by a parse must grow linearly with nesting depth, also when a
// late error makes every speculative attempt fail. Work is counted in marks
// on the token stream (speculative attempts and predictions), never in
// seconds.
#include <gtest/gtest.h>

#include <string>

#include "growth.h"

namespace {

using vostrel::repeat;

const vostrel::NestingShape kShapes[] = {
    {"ParenthesesWithLateError",
     [](int d) { return "BEGIN X := " + repeat("(", d) + "1 +" + repeat(")", d) + "; END;"; }, false},
    {"Parentheses", [](int d) { return "BEGIN X := " + repeat("(", d) + "1" + repeat(")", d) + "; END;"; }, true},
    {"CaseStatementsWithLateError",
     [](int d) { return "BEGIN " + repeat("CASE WHEN A THEN ", d) + "X := ;" + repeat(" END CASE;", d) + " END;"; },
     false},
    {"CaseStatements",
     [](int d) { return "BEGIN " + repeat("CASE WHEN A THEN ", d) + "X := 1;" + repeat(" END CASE;", d) + " END;"; },
     true},
    {"CaseExpressionsWithLateError",
     [](int d) { return "BEGIN X := " + repeat("CASE WHEN A THEN ", d) + "1 +" + repeat(" END", d) + "; END;"; },
     false},
    {"CallsWithLateError", [](int d) { return "BEGIN F(" + repeat("G(", d) + "1 +" + repeat(")", d) + "); END;"; },
     false},
    {"Calls", [](int d) { return "BEGIN X := " + repeat("F(", d) + "1" + repeat(")", d) + "; END;"; }, true},
};

class NestingDepth : public testing::TestWithParam<vostrel::NestingShape> {};

TEST_P(NestingDepth, WorkGrowsLinearly)
{
    vostrel::expectLinearMarks(GetParam(), {3, 5, 10, 20, 40, 80}, vostrel::parse);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NestingDepth, testing::ValuesIn(kShapes), vostrel::shapeName);

}  // namespace
