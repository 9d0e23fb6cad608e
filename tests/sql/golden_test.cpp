// Every tests/sql/golden/<area>/<name>.sql holds one SQL statement; its
// tree, listed as the tool lists a tree, must equal <name>.out. An .out
// holding just "ERROR" expects a parse that counts errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "harness.h"
#include "run_tool.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(VOSTREL_TEST_DATA) / "sql" / "golden";

std::vector<std::string> cases()
{
    std::vector<std::string> out;
    // With no golden directory the list stays empty, and the suite runs no cases instead of
    // failing.
    if (!fs::exists(kRoot)) return out;
    for (const auto &e : fs::recursive_directory_iterator(kRoot)) {
        if (e.path().extension() == ".sql") out.push_back(e.path().string());
    }
    // Sorted because directory iteration order is unspecified; this keeps test order and names the
    // same on every run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string caseName(const testing::TestParamInfo<std::string> &info)
{
    // A test name may hold only letters, digits and underscores: for example
    // "<root>/select/join-1.sql" becomes "select/join-1" and then "select_join_1".
    std::string name = fs::relative(info.param, kRoot).replace_extension().string();
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class SqlGolden : public testing::TestWithParam<std::string> {};

TEST_P(SqlGolden, ListingMatches)
{
    fs::path sql = GetParam();
    auto input = vostrel::readFile(sql.string());
    auto expected = vostrel::readFile(fs::path(sql).replace_extension(".out").string());
    ASSERT_TRUE(input.has_value());
    ASSERT_TRUE(expected.has_value()) << "missing .out for " << sql;

    vostrel::ParseResult r = vostrel::sql::parse(*input);
    // The marker must be exactly "ERROR" plus a newline; an .out holding "ERROR" without one is
    // compared as a listing.
    if (*expected == "ERROR\n") {
        EXPECT_GT(r.errors, 0u);
    } else {
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.listing, *expected);
    }
}

// Lets an empty case list pass instead of being reported as a suite that was never instantiated.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SqlGolden);
INSTANTIATE_TEST_SUITE_P(Listings, SqlGolden, testing::ValuesIn(cases()), caseName);

}  // namespace
