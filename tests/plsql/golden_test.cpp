// Every tests/plsql/golden/<area>/<name>.sql is run through the tool and its
// "output" compared with <name>.out. An .out holding just "ERROR" expects
// a parse with errors: exit status 2 and no "output".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "run_tool.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> cases()
{
    // Collects every .sql file under the golden tree, in subdirectories too.
    std::vector<std::string> out;
    for (const auto &e : fs::recursive_directory_iterator(fs::path(VOSTREL_TEST_DATA) / "plsql" / "golden")) {
        if (e.path().extension() == ".sql") out.push_back(e.path().string());
    }
    // Sorted because directory iteration order is unspecified, which keeps the test order and
    // names stable.
    std::sort(out.begin(), out.end());
    return out;
}

std::string caseName(const testing::TestParamInfo<std::string> &info)
{
    // The test name is the path relative to the golden root, without its extension, with each
    // non-alphanumeric character made '_'. For example, "basic/if-else.sql" becomes
    // "basic_if_else".
    fs::path p = fs::relative(info.param, fs::path(VOSTREL_TEST_DATA) / "plsql" / "golden");
    std::string name = p.replace_extension().string();
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, ListingMatches)
{
    fs::path sql = GetParam();
    fs::path expectedPath = fs::path(sql).replace_extension(".out");
    auto expected = vostrel::readFile(expectedPath.string());
    ASSERT_TRUE(expected.has_value()) << "missing " << expectedPath;

    std::string dir = vostrel::scratchDir();
    vostrel::ToolRun run = vostrel::runTool(dir, {sql.string()});
    // The scratch directory is removed before any assertion, so the ASSERT below cannot leave it
    // behind.
    fs::remove_all(dir);

    // Must match exactly, trailing newline included. An .out file without the newline is compared
    // as a listing.
    if (*expected == "ERROR\n") {
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_FALSE(run.output.has_value());
        EXPECT_NE(run.err.find("tree walking aborted"), std::string::npos) << run.err;
    } else {
        EXPECT_EQ(run.status, 0) << run.err;
        ASSERT_TRUE(run.output.has_value()) << run.err;
        // The tool's output is compared with the expected file byte for byte.
        EXPECT_EQ(*run.output, *expected);
    }
}

// cases() runs when the suite is instantiated, so a .sql file added later needs a rerun of the
// test binary to be picked up.
INSTANTIATE_TEST_SUITE_P(Listings, Golden, testing::ValuesIn(cases()), caseName);

}  // namespace
