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

// A statement led by its own keyword is chosen by that token's type: one
// more such statement costs no speculative attempt and no prediction.
TEST(StatementDispatch, KeywordStatementsAreChosenWithoutSpeculation)
{
    const char *statements[] = {"NULL;",     "RETURN;",   "EXIT;",     "GOTO L;",          "RAISE;",
                                "CLOSE C;",  "OPEN C;",   "COMMIT;",   "ROLLBACK;",        "CONTINUE;",
                                "FETCH C INTO X;", "PIPE ROW(1);",  "BEGIN NULL; END;",
                                "LOOP NULL; END LOOP;",   "IF A THEN NULL; END IF;",
                                "WHILE A LOOP NULL; END LOOP;", "FOR I IN 1 .. 2 LOOP NULL; END LOOP;"};
    for (const char *s : statements) {
        vostrel::ParseResult one = vostrel::parse(std::string("BEGIN ") + s + " END;");
        vostrel::ParseResult two = vostrel::parse(std::string("BEGIN ") + s + " " + s + " END;");
        ASSERT_EQ(one.errors, 0u) << s;
        ASSERT_EQ(two.errors, 0u) << s;
        EXPECT_EQ(two.marks, one.marks) << s;
    }
}

}  // namespace
