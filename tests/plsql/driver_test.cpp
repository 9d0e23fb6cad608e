// The command-line tool: which file it reads, its messages and exit
// statuses, when it writes "output", and the depth rule of its listing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"
#include "harness.h"
#include "report_flood.h"
#include "listing.h"
#include "rule_run.h"
#include "run_tool.h"

namespace fs = std::filesystem;
using vostrel::occurrences;
using vostrel::readFile;
using vostrel::runTool;
using vostrel::writeFile;

namespace {

const char *const kRoad = "BEGIN NULL; END;";
const char *const kRoadListing =
    "0\t1\tT_BLOCK_BLOCK\n0\t2\tT_BLOCK_BLOCK\n1\t2\tBEGIN\n0\t3\tT_NULL_STAT\n1\t3\tNULL\n1\t2\t;\n1\t1\tEND\n";

class Driver : public testing::Test {
protected:
    void SetUp() override { dir = vostrel::scratchDir(); }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string &name) const { return dir + "/" + name; }
    std::string dir;
};

TEST_F(Driver, ReadsInputByDefault)
{
    writeFile(path("input"), kRoad);
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.output, kRoadListing);
    EXPECT_EQ(run.err, "");
}

TEST_F(Driver, UsesFirstArgumentAndIgnoresTheRest)
{
    writeFile(path("input"), "not PL/SQL");
    writeFile(path("first.sql"), kRoad);
    vostrel::ToolRun run = runTool(dir, {"first.sql", "missing.sql", "input"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.output, kRoadListing);
}

TEST_F(Driver, StopsAfterTheBlockAndItsLabel)
{
    writeFile(path("input"), "BEGIN NULL; END L; this is never read");
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.output, std::string(kRoadListing) + "1\t1\tL\n");
}

TEST_F(Driver, MissingInputFile)
{
    vostrel::ToolRun run = runTool(dir, {"nowhere.sql"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Unable to open file nowhere.sql\n");
    EXPECT_FALSE(run.output.has_value());
}

TEST_F(Driver, MissingDefaultInput)
{
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Unable to open file ./input\n");
}

TEST_F(Driver, EmptyFirstArgumentIsThePath)
{
    writeFile(path("input"), kRoad);
    vostrel::ToolRun run = runTool(dir, {""});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Unable to open file \n");
}

TEST_F(Driver, UnreadableInputIsADirectory)
{
    fs::create_directory(path("input"));
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Unable to open file ./input\n");
    EXPECT_FALSE(run.output.has_value());
}

struct ErrorInput {
    const char *name;
    const char *text;
    int errors;
};

void PrintTo(const ErrorInput &e, std::ostream *os) { *os << e.name; }

class DriverErrors : public Driver, public testing::WithParamInterface<ErrorInput> {};

TEST_P(DriverErrors, WriteNoOutputAndLeaveAnOldOneAlone)
{
    writeFile(path("input"), GetParam().text);
    writeFile(path("output"), "old listing\n");
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "old listing\n");
    const std::string message =
        "The parser returned " + std::to_string(GetParam().errors) + " errors, tree walking aborted.\n";
    ASSERT_GE(run.err.size(), message.size()) << run.err;
    EXPECT_EQ(run.err.substr(run.err.size() - message.size()), message);
    // The runtime reported the error itself before the summary.
    EXPECT_GT(run.err.size(), message.size());
}

const ErrorInput kErrorInputs[] = {
    {"EmptyFile", "", 1},
    {"NeitherCreateDeclareNorBegin", "SELECT 1 FROM DUAL;", 1},
    {"BlockWithoutEnd", "BEGIN NULL;", 1},
};

INSTANTIATE_TEST_SUITE_P(Inputs, DriverErrors, testing::ValuesIn(kErrorInputs),
                         [](const testing::TestParamInfo<ErrorInput> &info) { return std::string(info.param.name); });

// The runtime's own display of a mismatched set leaked memory; the
// replacement must print the same report.
TEST_F(Driver, MismatchedSetReport)
{
    writeFile(path("input"), "BEGIN RETURN DATE; END;");
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "./input(1)  : error 4 : Unexpected token, at offset 16\n"
              "    near [Index: 5 (Start: 17-Stop: 17) =';', type<77> Line: 1 LinePos:16]\n"
              "     : unexpected input...\n"
              "  expected one of : Actually dude, we didn't seem to be expecting anything here, or at least\n"
              "I could not work out what I was expecting, like so many of us these days!\n"
              "The parser returned 1 errors, tree walking aborted.\n");
}

// A report describes its token by where it lies in the input, not by
// addresses: one input gives the same report on every run.
TEST_F(Driver, ReportsAreTheSameOnEveryRun)
{
    writeFile(path("input"), "BEGIN\n  X := ;\n  Y := 1\n  Z := 2;\nEND;");
    vostrel::ToolRun first = runTool(dir, {});
    vostrel::ToolRun second = runTool(dir, {});
    EXPECT_EQ(first.status, 2);
    EXPECT_EQ(first.err, second.err);
    EXPECT_NE(first.err.find("near [Index: 6 (Start: 10-Stop: 11) =':=', type<83> Line: 2 LinePos:4]\n"),
              std::string::npos)
        << first.err;
    // A token that error recovery made up points nowhere in the input.
    EXPECT_NE(first.err.find("near [Index: 0 (Start: 0-Stop: 0) ='<missing SEMI>', type<77> Line: 4 LinePos:2]\n"),
              std::string::npos)
        << first.err;
}

// Text with an error in every statement: the first hundred are reported,
// then one line says the rest are counted; the count stays exact.
TEST_F(Driver, SyntaxErrorsGiveABoundedReport)
{
    std::string text = "BEGIN ";
    for (int i = 0; i < 100000; i++) text += "X:=;";
    writeFile(path("input"), text + " END;");
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(occurrences(run.err, "  : error "), 100u);
    const std::string tail = "./input(1) : further syntax errors are counted but not reported\n"
                             "The parser returned 100000 errors, tree walking aborted.\n";
    ASSERT_GE(run.err.size(), tail.size());
    EXPECT_EQ(run.err.substr(run.err.size() - tail.size()), tail);
    EXPECT_LT(run.err.size(), 25000u);
}

TEST_F(Driver, MismatchedSetReportAtEndOfInput)
{
    writeFile(path("input"), "BEGIN RETURN DATE");
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("-end of input-(1)  : error 4 : Unexpected token, at offset 0, at <EOF> : unexpected input...\n"
                            "  expected one of : Actually dude",
                            0),
              0u)
        << run.err;
}

TEST_F(Driver, OverwritesAnExistingOutput)
{
    writeFile(path("input"), kRoad);
    writeFile(path("output"), std::string(10000, 'x'));
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.output, kRoadListing);
}

TEST_F(Driver, OutputNotWritable)
{
    writeFile(path("input"), kRoad);
    fs::create_directory(path("output"));
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Cannot open file.\n");
}

// "output" on a device that takes no data: a listing shorter than the
// output buffer fails as it is flushed, a longer one while it is written.
// Either way the tool must say so and end with status 1.
TEST_F(Driver, ListingThatCannotBeWrittenIsAFailure)
{
    fs::create_symlink("/dev/full", path("output"));
    std::string block = "BEGIN\n";
    for (int i = 0; i < 5000; i++) block += "  X := X + 1;\n";
    for (const std::string &text : {std::string(kRoad), block + "END;\n"}) {
        SCOPED_TRACE(text.size());
        writeFile(path("input"), text);
        vostrel::ToolRun run = runTool(dir, {});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Cannot write file output: No space left on device\n");
    }
}

// "output" a pipe whose reader goes away while the listing is written:
// the FIFO itself, or a link to one. The reader is there before the tool
// starts, so that opening the FIFO does not wait for one, and goes once
// the first of the listing has come, with far more than a pipe holds still
// to be written. The tool must not end on SIGPIPE but report the failed
// write, with status 1.
TEST_F(Driver, ListingToAPipeWithoutAReaderIsAFailure)
{
    std::string block = "BEGIN\n";
    for (int i = 0; i < 10000; i++) block += "  X := X + 1;\n";
    block += "END;\n";
    writeFile(path("input"), block);
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    for (const char *link : {"", "fifo"}) {
        SCOPED_TRACE(*link ? "output linked to a FIFO" : "output a FIFO");
        std::string fifo = path(*link ? link : "output");
        if (*link) {
            fs::create_symlink(fifo, path("output"));
        } else {
            ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        }
        int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        pid_t tool = vostrel::startTool(dir, {});
        struct pollfd ready = {reader, POLLIN, 0};
        EXPECT_EQ(poll(&ready, 1, 60000), 1) << "no listing came";
        // The listing is longer than the input.
        EXPECT_LT(fcntl(reader, F_GETPIPE_SZ), static_cast<int>(block.size()));
        close(reader);
        vostrel::ToolRun run = vostrel::finishTool(dir, tool, 60);
        EXPECT_FALSE(run.killed);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Cannot write file output: Broken pipe\n");
        fs::remove(path("output"));
    }
}

// The runtime keeps an input's size in 32 bits: a file of 4 GiB or more
// would be read cut short (here to 16 bytes, or to nothing). Sparse files
// take no room on the disk.
TEST_F(Driver, InputTooLargeForTheRuntimeIsRefused)
{
    for (std::uintmax_t size : {(std::uintmax_t{1} << 32) + 16, std::uintmax_t{1} << 32}) {
        SCOPED_TRACE(size);
        writeFile(path("input"), kRoad);
        fs::resize_file(path("input"), size);
        vostrel::ToolRun run = runTool(dir, {});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Unable to read file ./input: it is larger than 4294967295 bytes\n");
        EXPECT_FALSE(run.output.has_value());
    }
}

TEST_F(Driver, LexerErrorsDoNotCountAsParseErrors)
{
    writeFile(path("input"), "BEGIN NULL; # END;");
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.output, kRoadListing);
    EXPECT_NE(run.err, "");  // the lexer reported the '#'
}

TEST_F(Driver, BytesNoRuleTakesNeverCrashIt)
{
    writeFile(path("input"), std::string("BEGIN\0\xff\x80 NULL;\x01 END;", 21));
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.output, kRoadListing);
}

// A binary file given by mistake: a report for each of the first hundred
// bytes no token takes, with its place and the byte printed safely, then
// one line for the rest; standard error stays small however long the file.
TEST_F(Driver, BinaryFileGivesABoundedReport)
{
    std::string text(200000, '\0');
    for (int i = 0; i < 4096; i++) text += static_cast<char>((i * 151 + 7) % 256);
    writeFile(path("input"), text);
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.output.has_value());
    std::string zeros;
    for (int i = 0; i < 20; i++) zeros += "\\x00";
    // The runtime counts the first line's offsets from 0.
    const std::string first = "./input(1) : lexer error 3 :\n\t at offset 0, near char(0x00) :\n\t" + zeros + "\n"
                              "./input(1) : lexer error 3 :\n\t at offset 1, near char(0x00) :\n\t" + zeros + "\n";
    EXPECT_EQ(run.err.substr(0, first.size()), first);
    EXPECT_EQ(occurrences(run.err, " : lexer error "), 100u);
    EXPECT_EQ(occurrences(run.err, "./input(1) : further lexer errors are counted but not reported\n"), 1u);
    EXPECT_LT(run.err.size(), 16000u);
    const std::string summary = "tree walking aborted.\n";
    ASSERT_GE(run.err.size(), summary.size());
    EXPECT_EQ(run.err.substr(run.err.size() - summary.size()), summary);
}

// With its address space capped, the tool runs out of memory inside the
// runtime (whose vector wrote through a failed reallocation): it must end
// with status 1 and a message, not a signal.
TEST_F(Driver, OutOfMemoryEndsWithStatusOne)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
    std::string text = "BEGIN\n";
    for (int i = 0; i < 3000; i++) text += "  X := X + 1;\n";
    text += "END;\n";
    writeFile(path("input"), text);
    vostrel::ToolRun capped = runTool(dir, {}, std::size_t{16} << 20);
    EXPECT_EQ(capped.status, 1);
    EXPECT_EQ(capped.err, "Vostrel: out of memory\n");
    EXPECT_FALSE(capped.output.has_value());
    // The same input parses when memory is not capped.
    vostrel::ToolRun free = runTool(dir, {});
    EXPECT_EQ(free.status, 0) << free.err;
}

// Under an address-space cap the heap may take the room the stack of a
// deeply nested statement would grow into, late in the parse: the tool must
// then end as out of memory, not on a signal. Every cap from the smallest
// that parses down to 12 MB less, in steps of 128 KB.
TEST_F(Driver, NoMemoryCapEndsItOnASignal)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
    std::string text = "BEGIN\n";
    for (int i = 0; i < 4000; i++) text += "NULL;";
    text += "\nX := " + std::string(350, '(') + "1" + std::string(350, ')') + ";\nEND;\n";
    writeFile(path("input"), text);
    const std::size_t step = std::size_t{128} << 10;
    std::size_t fails = std::size_t{1} << 20;
    std::size_t parses = std::size_t{1} << 30;
    ASSERT_EQ(runTool(dir, {}, parses).status, 0);
    while (parses - fails > step) {
        std::size_t cap = fails + (parses - fails) / 2;
        vostrel::ToolRun run = runTool(dir, {}, cap);
        ASSERT_TRUE(run.status == 0 || run.status == 1) << "cap " << cap << ": " << run.err;
        (run.status == 0 ? parses : fails) = cap;
    }
    for (std::size_t cap = parses - step; cap + (std::size_t{12} << 20) >= parses; cap -= step) {
        vostrel::ToolRun run = runTool(dir, {}, cap);
        SCOPED_TRACE("cap " + std::to_string(cap));
        if (run.status == 0) continue;
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Vostrel: out of memory\n");
    }
}

TEST_F(Driver, EndOfInputLeafIsListed)
{
    writeFile(path("input"), "CREATE FUNCTION F RETURN NUMBER IS BEGIN NULL; END F");
    vostrel::ToolRun run = runTool(dir, {});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.output.has_value());
    const std::string tail = "1\t1\tEND\n1\t1\tF\n1\t1\t<EOF>\n";
    ASSERT_GE(run.output->size(), tail.size());
    EXPECT_EQ(run.output->substr(run.output->size() - tail.size()), tail);
}

// The tool cannot create one of its recognizers: the allocation of exactly
// that record's size is made to fail, and the tool ends as out of memory
// before its own check for the missing recognizer is reached.
struct CreationFailure {
    const char *name;
    size_t size;
    const char *message;
};

void PrintTo(const CreationFailure &c, std::ostream *os) { *os << c.name; }

class DriverCreation : public Driver, public testing::WithParamInterface<CreationFailure> {};

TEST_P(DriverCreation, FailsWithStatusOne)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
    writeFile(path("input"), kRoad);
    setenv("LD_PRELOAD", VOSTREL_FAIL_ALLOC, 1);
    setenv("VOSTREL_FAIL_ALLOC_SIZE", std::to_string(GetParam().size).c_str(), 1);
    vostrel::ToolRun run = runTool(dir, {});
    unsetenv("LD_PRELOAD");
    unsetenv("VOSTREL_FAIL_ALLOC_SIZE");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, GetParam().message);
    EXPECT_FALSE(run.output.has_value());
}

const CreationFailure kCreationFailures[] = {
    {"Lexer", sizeof(OraclePLSQLLexer), "Vostrel: out of memory\n"},
    {"Parser", sizeof(OraclePLSQLParser), "Vostrel: out of memory\n"},
    // The runtime's token stream constructor writes through its own failed
    // allocation: without the tool's guard this ended on a signal.
    {"TokenStream", sizeof(ANTLR3_COMMON_TOKEN_STREAM), "Vostrel: out of memory\n"},
};

INSTANTIATE_TEST_SUITE_P(Records, DriverCreation, testing::ValuesIn(kCreationFailures),
                         [](const testing::TestParamInfo<CreationFailure> &info) {
                             return std::string(info.param.name);
                         });

// The listing's depth rule, on trees built by hand.
class Listing : public testing::Test {
protected:
    void SetUp() override
    {
        strings = antlr3StringFactoryNew(ANTLR3_ENC_8BIT);
        adaptor = ANTLR3_TREE_ADAPTORNew(strings);
    }
    void TearDown() override
    {
        adaptor->free(adaptor);
        strings->close(strings);
    }
    pANTLR3_BASE_TREE node(ANTLR3_UINT32 type, const char *text)
    {
        return static_cast<pANTLR3_BASE_TREE>(
            adaptor->createTypeText(adaptor, type, reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(text))));
    }
    std::string list(pANTLR3_BASE_TREE tree)
    {
        testing::internal::CaptureStdout();
        treeDepth = 0;
        printTree(tree);
        std::fflush(stdout);
        EXPECT_EQ(treeDepth, 0);
        return testing::internal::GetCapturedStdout();
    }
    pANTLR3_STRING_FACTORY strings = nullptr;
    pANTLR3_BASE_TREE_ADAPTOR adaptor = nullptr;
};

TEST_F(Listing, LoneLeafHasDepthZero)
{
    EXPECT_EQ(list(node(ID, "X")), "0\t0\tX\n");
}

TEST_F(Listing, NilRootPrintsNoLineAndItsLeavesAtOne)
{
    pANTLR3_BASE_TREE root = static_cast<pANTLR3_BASE_TREE>(adaptor->nilNode(adaptor));
    pANTLR3_BASE_TREE unit = node(T_BLOCK_BLOCK, "T_BLOCK_BLOCK");
    pANTLR3_BASE_TREE inner = node(T_NULL_STAT, "T_NULL_STAT");
    inner->addChild(inner, node(T_RESERVED, "NULL"));
    unit->addChild(unit, node(T_RESERVED, "BEGIN"));
    unit->addChild(unit, inner);
    root->addChild(root, node(T_RESERVED, "CREATE"));
    root->addChild(root, unit);
    root->addChild(root, node(DIVIDE, "/"));
    EXPECT_EQ(list(root),
              "0\t1\tCREATE\n"
              "0\t2\tT_BLOCK_BLOCK\n"
              "0\t2\tBEGIN\n"
              "0\t3\tT_NULL_STAT\n"
              "0\t3\tNULL\n"
              "0\t1\t/\n");
}

// A leaf keeps its bytes of the input: the listing prints them from there
// and makes no string per leaf (an imaginary node's text is made once, the
// first time it is asked for), printing what the tokens' texts hold.
TEST(ListingOfAParse, PrintsLeavesWithoutMakingStrings)
{
    vostrel::RuleRun r("BEGIN\n  X := 'it''s';\n  F(1, 2.5, :B);\nEND;\n");
    auto ret = r.parser()->compilation_unit(r.parser());
    ASSERT_EQ(r.errorCount(), 0u);
    ASSERT_NE(ret.tree, nullptr);
    pANTLR3_BASE_TREE first = ret.tree;
    while (first->getChildCount(first) > 0) first = static_cast<pANTLR3_BASE_TREE>(first->getChild(first, 0));
    pANTLR3_STRING_FACTORY strings = first->getToken(first)->input->strFactory;
    auto list = [&] {
        testing::internal::CaptureStdout();
        treeDepth = 0;
        printTree(ret.tree);
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    };

    std::string listed = list();
    ANTLR3_UINT32 made = strings->strings->size(strings->strings);
    EXPECT_EQ(list(), listed);
    EXPECT_EQ(strings->strings->size(strings->strings), made);
    EXPECT_EQ(listed, vostrel::listTree(ret.tree));
    EXPECT_NE(listed.find("\t'it''s'\n"), std::string::npos);
}

}  // namespace
