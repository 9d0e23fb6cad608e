// The example shipped with the tool parses cleanly and lists as expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_tool.h"

namespace {

// The package header and the first constants (lines 1-4): the unit's words
// are leaves of the script's nil root; each declaration gets a node of its
// own and leaves its ';' beside it.
const char *const kHead =
    "1\t1\tCREATE\n"
    "1\t1\tOR\n"
    "1\t1\tREPLACE\n"
    "1\t1\tPACKAGE\n"
    "1\t1\tHR\n"
    "1\t1\t.\n"
    "1\t1\tPAYROLL\n"
    "1\t1\tAUTHID\n"
    "1\t1\tDEFINER\n"
    "1\t1\tAS\n"
    "0\t2\tT_CONST_DECL\n"
    "3\t2\tC_MAX_RAISE_PCT\n"
    "3\t2\tCONSTANT\n"
    "3\t2\tNUMBER\n"
    "3\t2\t:=\n"
    "3\t2\t15\n"
    "3\t1\t;\n"
    "0\t2\tT_CONST_DECL\n"
    "4\t2\tC_DEFAULT_CURRENCY\n"
    "4\t2\tCONSTANT\n"
    "4\t2\tVARCHAR2\n"
    "4\t2\t(\n"
    "4\t2\t3\n"
    "4\t2\t)\n"
    "4\t2\tDEFAULT\n"
    "4\t2\t'EUR'\n"
    "4\t1\t;\n";

// The body's initialisation part and the closing '/': the whole file was
// read, not just a prefix the start rule was content with.
const char *const kTail =
    "0\t2\tT_BLOCK_BLOCK\n"
    "139\t2\tBEGIN\n"
    "0\t3\tT_ASSIGN\n"
    "140\t3\tG_RUN_COUNT\n"
    "140\t3\t:=\n"
    "140\t3\t0\n"
    "140\t2\t;\n"
    "141\t1\tEND\n"
    "141\t1\tPAYROLL\n"
    "141\t1\t;\n"
    "142\t1\t/\n";

TEST(Example, HrPackageParsesAndLists)
{
    std::string dir = vostrel::scratchDir();
    vostrel::ToolRun run = vostrel::runTool(dir, {VOSTREL_EXAMPLE});
    std::filesystem::remove_all(dir);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(run.output.has_value());
    const std::string &listing = *run.output;
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(listing.substr(0, std::string(kHead).size()), kHead);
    ASSERT_GE(listing.size(), std::string(kTail).size());
    EXPECT_EQ(listing.substr(listing.size() - std::string(kTail).size()), kTail);
}

}  // namespace
