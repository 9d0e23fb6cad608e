// Nesting of any depth ends in one counted error that names the nesting
// limit, never in a signal. The limit counts the rule calls in progress and
// is set per parser; a thread whose stack is nearly full is stopped the same
// way. After the error the parse gives up at once, so the million-deep
// inputs below cost their lexing and little more.
#include <gtest/gtest.h>

#include <pthread.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "nesting.h"
#include "rule_run.h"
#include "run_tool.h"
#include "small_stack.h"

namespace {

using vostrel::expectNestingError;
using vostrel::limitMessage;
using vostrel::Nested;
using vostrel::repeat;
using Outcome = vostrel::NestingOutcome;
using vostrel::RuleRun;

// A construct nested `depth` times in a block. Past the limit depth costs
// only lexing: the tool takes every shape a million deep; the library,
// the same code, takes the shapes of many tokens a level (several GB of
// tokens a million deep in the sanitizer build) a hundred thousand deep.
const Nested kShapes[] = {
    {"Parentheses", "BEGIN X := ", "(", "1", ")", "; END;", 1000000},
    {"Calls", "BEGIN X := ", "F(", "1", ")", "; END;", 1000000},
    {"Blocks", "BEGIN ", "BEGIN ", "NULL; ", "END; ", "END;", 100000},
    {"Ifs", "BEGIN ", "IF A THEN ", "NULL; ", "END IF; ", "END;", 100000},
    {"Cases", "BEGIN X := ", "CASE WHEN A THEN ", "1", " END", "; END;", 100000},
};

constexpr int kMillion = 1000000;

Outcome parse(const std::string &text, ANTLR3_UINT32 limit = 0)
{
    return vostrel::parseNested<vostrel::PlsqlTraits>(text, limit);
}

class Deep : public testing::TestWithParam<Nested> {};

TEST_P(Deep, LibraryCountsOneNestingError)
{
    expectNestingError(parse(GetParam().make(GetParam().deep)), limitMessage(VOSTREL_NESTING_LIMIT));
}

TEST_P(Deep, ToolExitsWithStatus2AndNamesTheLimitAMillionDeep)
{
    std::string dir = vostrel::scratchDir();
    vostrel::writeFile(dir + "/deep.sql", GetParam().make(kMillion));
    vostrel::ToolRun run = vostrel::runTool(dir, {"deep.sql"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("error 100 : " + limitMessage(VOSTREL_NESTING_LIMIT)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("The parser returned 1 errors"), std::string::npos) << run.err;
    EXPECT_FALSE(run.output.has_value());
}

INSTANTIATE_TEST_SUITE_P(Shapes, Deep, testing::ValuesIn(kShapes), vostrel::nestedName);

// On a small stack the floor kept above the stack's end stops the parse
// long before the limit; without it these overflow the stack.
TEST(NestingOnASmallStack, EndsInTheErrorNotASignal)
{
    for (const Nested &shape : kShapes) {
        SCOPED_TRACE(shape.name);
        std::string text = shape.make(20000);
        Outcome o{};
        vostrel::runOnStack(256 * 1024, [&] { o = parse(text); });
        expectNestingError(o, "nesting limit reached: the stack is nearly full");
    }
}

// The least stacks: the least a thread may have (PTHREAD_STACK_MIN, 16 KB
// with this C library) and 20 KB stop even three parentheses, and the
// floor keeps only half of such a stack below its check, where the report
// must fit: printf to an unbuffered standard error takes 8 KB for its
// buffer alone. The report is the one printf writes from the error's
// fields.
TEST(NestingOnTheLeastStacks, ReportsTheErrorNotASignal)
{
    const std::string text = "BEGIN X := (((1))); END;";
    for (std::size_t bytes : {static_cast<std::size_t>(PTHREAD_STACK_MIN), std::size_t{20} << 10}) {
        SCOPED_TRACE(std::to_string(bytes) + " bytes");
        vostrel::ReportedOutcome o = vostrel::parseOnStack<vostrel::PlsqlTraits>(text, bytes);
        EXPECT_EQ(o.errors, 1u);
        EXPECT_EQ(o.err, o.expected);
        EXPECT_EQ(o.err.find("test(1)  : error 100 : nesting limit reached: the stack is nearly full, at offset "), 0u)
            << o.err;
    }
}

// The tool under a stack limit of as much (ulimit -s): with less the C
// library's loader itself may fail before the tool starts. The sanitizer
// build's tool takes twice the stack: on 16 KB it sometimes overflows in
// the loader's first binding of a function. Where the parse stops varies
// with where the stack begins.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kToolStackScale = 2;
#else
constexpr std::size_t kToolStackScale = 1;
#endif

TEST(NestingOnTheLeastStacks, ToolReportsTheErrorNotASignal)
{
    std::string dir = vostrel::scratchDir();
    vostrel::writeFile(dir + "/input", "BEGIN X := (((1))); END;");
    const std::regex report(
        "\\./input\\(1\\)  : error 100 : nesting limit reached: the stack is nearly full, at offset [0-9]+\n"
        "    near '[^']*'\n"
        "The parser returned 1 errors, tree walking aborted\\.\n");
    for (std::size_t kb : {16, 20}) {
        SCOPED_TRACE(std::to_string(kb * kToolStackScale) + " KB");
        vostrel::ToolLimits limits;
        limits.stack = kb * kToolStackScale << 10;
        vostrel::ToolRun run = vostrel::runTool(dir, {}, limits);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(std::regex_match(run.err, report)) << run.err;
        EXPECT_FALSE(run.output.has_value());
    }
    std::filesystem::remove_all(dir);
}

// The report is put together in a small buffer, a token longer than the
// buffer written as it is: byte for byte what printf wrote. Under a limit
// of 20 nested rules the parse stops at the second parenthesis, under 30
// at the 302-character literal.
TEST(NestingLimit, ReportIsTheOnePrintfWrites)
{
    const std::string literal = "'" + std::string(300, 'A') + "'";
    const std::string text = "BEGIN X := ((" + literal + ")); END;";
    const struct {
        ANTLR3_UINT32 limit;
        std::string near;
    } cases[] = {{20, "("}, {30, literal}};
    for (const auto &c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit));
        vostrel::ReportedOutcome o = vostrel::parseOnStack<vostrel::PlsqlTraits>(text, std::size_t{1} << 20, c.limit);
        EXPECT_EQ(o.errors, 1u);
        EXPECT_EQ(o.err, o.expected);
        EXPECT_NE(o.err.find("\n    near '" + c.near + "'\n"), std::string::npos) << o.err;
    }
}

// Blocks and IF statements add three rule calls per level (block, body,
// statement; statement, if_statement, if_then_part) to the calls in
// progress at the innermost NULL statement: 5 and 19 of them at depth 0.
struct Boundary {
    const Nested &shape;
    int base;
    int perLevel;
};

TEST(NestingLimit, HoldsExactlyTheLimitAndNoMore)
{
    const Boundary boundaries[] = {{kShapes[2], 5, 3}, {kShapes[3], 19, 3}};
    for (ANTLR3_UINT32 limit : {0u, 100u, 6000u}) {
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

// An ordinary error before the nesting one is still reported, and the
// nesting error after it too, though the parser is recovering.
TEST(NestingLimit, IsReportedAfterAnEarlierError)
{
    Outcome o = parse("BEGIN X := ; Y := " + repeat("(", 5000) + "1" + repeat(")", 5000) + "; END;");
    ASSERT_EQ(o.reports.size(), 2u);
    EXPECT_NE(o.reports[0].type, static_cast<ANTLR3_UINT32>(VOSTREL_NESTING_EXCEPTION));
    EXPECT_EQ(o.reports[1].type, static_cast<ANTLR3_UINT32>(VOSTREL_NESTING_EXCEPTION));
    EXPECT_EQ(o.errors, 2u);
}

}  // namespace
