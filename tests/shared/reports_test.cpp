// Every syntax report names its own error: the line, offset and token of
// that error, whichever recovery the runtime made of it, in both front
// ends, through the front end's own display and through a host's.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <antlr3.h>

#include "harness.h"
#include "run_tool.h"

namespace {

enum class Front { Plsql, Sql };

// One report as the table expects it: the exception's type, line and
// offset in the line (the runtime counts the first line's from -1), the
// token in error (a token that recovery made up is "<missing ...>") and
// the token stream index the exception holds.
struct Named {
    std::uint32_t type;
    std::uint32_t line;
    std::int32_t position;
    const char *token;
    std::int64_t index;
};

// PL/SQL inputs are parsed from the start rule, as the tool does; SQL
// inputs statement after statement, as a host parses a script.
struct Case {
    const char *name;
    Front front;
    const char *text;
    std::vector<Named> reports;
};

std::ostream &operator<<(std::ostream &os, const Case &c) { return os << c.name; }

constexpr std::uint32_t kMismatch = ANTLR3_RECOGNITION_EXCEPTION;  // neither a token dropped nor one made up
constexpr std::uint32_t kUnwanted = ANTLR3_UNWANTED_TOKEN_EXCEPTION;
constexpr std::uint32_t kMissing = ANTLR3_MISSING_TOKEN_EXCEPTION;
constexpr std::uint32_t kNoViable = ANTLR3_NO_VIABLE_ALT_EXCEPTION;
constexpr std::uint32_t kSet = ANTLR3_MISMATCHED_SET_EXCEPTION;
constexpr std::uint32_t kEarlyExit = ANTLR3_EARLY_EXIT_EXCEPTION;
constexpr std::uint32_t kPredicate = ANTLR3_FAILED_PREDICATE_EXCEPTION;

const Case kCases[] = {
    // The tool's input of three unwanted tokens (its stderr: below).
    {"PlsqlUnwantedToken", Front::Plsql, "BEGIN\n  X := 1\n  NULL;\n  Y := 2\n  NULL;\n  Z := 3 3;\nEND;\n",
     {{kUnwanted, 3, 2, "NULL", 12}, {kUnwanted, 5, 2, "NULL", 25}, {kUnwanted, 6, 9, "3", 36}}},
    {"PlsqlMissingToken", Front::Plsql, "BEGIN\n  X := 1\n  Y := 2;\n  Z := 3\n  W := 4;\n  GOTO ;\nEND;\n",
     {{kMissing, 3, 2, "<missing SEMI>", 12},
      {kMissing, 5, 2, "<missing SEMI>", 29},
      {kMissing, 6, 7, "<missing ID>", 40}}},
    {"PlsqlNoViableAlternative", Front::Plsql,
     "BEGIN\n  X := 1;\n  IF THEN NULL; END IF;\n  WHILE LOOP NULL; END LOOP;\nEND;\n",
     {{kNoViable, 3, 5, "THEN", 15}, {kNoViable, 4, 8, "LOOP", 29}}},
    {"PlsqlMismatchedSet", Front::Plsql, "BEGIN\n  RETURN DATE;\n  NULL;\n  RETURN DATE;\nEND;\n",
     {{kSet, 2, 13, ";", 7}, {kSet, 4, 13, ";", 19}}},
    {"PlsqlEarlyExit", Front::Plsql, "BEGIN\n  IF X THEN END IF;\n  NULL;\n  IF Y THEN END IF;\nEND;\n",
     {{kEarlyExit, 2, 12, "END", 10}, {kEarlyExit, 4, 12, "END", 28}}},
    {"PlsqlFailedPredicate", Front::Plsql,
     "CREATE PROCEDURE P IS BEGIN NULL; END;\n/\nSHOW WARNINGS\n"
     "CREATE PROCEDURE Q IS BEGIN NULL; END;\n/\nSHOW NOTES\n",
     {{kPredicate, 3, 5, "WARNINGS", 20}, {kPredicate, 6, 5, "NOTES", 42}}},
    // Single-token recoveries after an error of another kind, and before.
    {"PlsqlMixed", Front::Plsql, "BEGIN\n  IF THEN NULL; END IF;\n  X := 1\n  Y := 2;\n  Z := 3 3;\n  RETURN DATE;\nEND;\n",
     {{kNoViable, 2, 5, "THEN", 6},
      {kMissing, 4, 2, "<missing SEMI>", 26},
      {kUnwanted, 5, 9, "3", 41},
      {kSet, 6, 13, ";", 49}}},

    // A host's script: in the two UPDATEs a word after the first value
    // fails the error-logging clause's predicate, then each INSERT has an
    // unwanted token.
    {"SqlStatementByStatement", Front::Sql,
     "SELECT B FROM U;\nUPDATE T SET A = 1 B = 2;\nSELECT B FROM U;\nUPDATE T SET C = 1 D = 2;\n"
     "INSERT INTO T VALUES (1 2);\nINSERT INTO T VALUES (3 4);\n",
     {{kPredicate, 2, 19, "B", 21}, {kPredicate, 4, 19, "D", 49}, {kUnwanted, 5, 24, "2", 67},
      {kUnwanted, 6, 24, "4", 82}}},
    {"SqlUnwantedToken", Front::Sql,
     "INSERT INTO T VALUES (1 2);\nINSERT INTO T VALUES (3 4);\nSELECT CASE A END FROM T;\n",
     {{kUnwanted, 1, 23, "2", 11}, {kUnwanted, 2, 24, "4", 26}, {kUnwanted, 3, 14, "END", 36}}},
    {"SqlMissingToken", Front::Sql,
     "INSERT INTO T VALUES (1;\nINSERT INTO T (B VALUES (2);\nINSERT INTO T VALUES 3);\n",
     {{kMissing, 1, 22, "<missing RPAREN>", 10},
      {kMissing, 2, 17, "<missing RPAREN>", 21},
      {kMissing, 3, 21, "<missing LPAREN>", 36}}},
    {"SqlMismatchedToken", Front::Sql,
     "INSERT INTO T VALUES ;\nINSERT INTO T VALUES ;\nSELECT CASE B ELSE 1 END FROM T;\n",
     {{kMismatch, 1, 20, ";", 8}, {kMismatch, 2, 21, ";", 18}, {kMismatch, 3, 14, "ELSE", 26}}},
    {"SqlNoViableAlternative", Front::Sql, "UPDATE T SET A = , B = 1;\nUPDATE T SET A = 1, B = ;\nDELETE T WHERE ;\n",
     {{kNoViable, 1, 16, ",", 10}, {kNoViable, 2, 24, ";", 36}, {kNoViable, 3, 15, ";", 44}}},
    {"SqlEarlyExit", Front::Sql, "INSERT ALL WHEN A = 1 THEN SELECT A FROM T;\nINSERT FIRST SELECT B FROM U;\n",
     {{kEarlyExit, 1, 26, "SELECT", 14}, {kEarlyExit, 2, 13, "SELECT", 27}}},
    {"SqlFailedPredicate", Front::Sql,
     "UPDATE T SET A = 1 B = 2;\nSELECT CAST(A AS VARCHAR2(10 BYTES)) FROM T;\n"
     "SELECT CAST(B AS CHAR VARYINGS(10)) FROM T;\n",
     {{kPredicate, 1, 18, "B", 12}, {kPredicate, 2, 29, "BYTES", 31}, {kPredicate, 3, 22, "VARYINGS", 50}}},
    // A mismatched set at a statement's end skips the rest of the input,
    // so it comes last, after single-token recoveries.
    {"SqlMismatchedSet", Front::Sql,
     "INSERT INTO T VALUES ;\nINSERT INTO T VALUES (1 2);\nSELECT A FROM T WHERE B IN;\n",
     {{kMismatch, 1, 20, ";", 8}, {kUnwanted, 2, 24, "2", 21}, {kSet, 3, 16, "WHERE", 33}}},
};

class Reports : public testing::TestWithParam<Case> {};

vostrel::ReportedParse parseReporting(const Case &c, bool hostDisplay)
{
    return c.front == Front::Plsql ? vostrel::parseReporting(c.text, hostDisplay)
                                   : vostrel::sql::parseReporting(c.text, hostDisplay);
}

TEST_P(Reports, EachNamesItsOwnError)
{
    const Case &c = GetParam();
    vostrel::ReportedParse host = parseReporting(c, true);
    EXPECT_EQ(host.errors, c.reports.size());
    ASSERT_EQ(host.reports.size(), c.reports.size());
    for (std::size_t i = 0; i < c.reports.size(); i++) {
        SCOPED_TRACE("report " + std::to_string(i + 1));
        const vostrel::SyntaxReport &got = host.reports[i];
        const Named &want = c.reports[i];
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.line, want.line);
        EXPECT_EQ(got.position, want.position);
        EXPECT_EQ(got.token, want.token);
        EXPECT_EQ(got.index, want.index);
    }

    // The front end's own display: one report per error, each headed by
    // the error's line, type, message and offset and naming its token.
    testing::internal::CaptureStderr();
    vostrel::ReportedParse own = parseReporting(c, false);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(own.errors, c.reports.size());
    std::vector<std::string> blocks;
    for (std::size_t at = 0; at < err.size();) {
        std::size_t next = err.find("\ntest(", at);
        next = next == std::string::npos ? err.size() : next + 1;
        blocks.push_back(err.substr(at, next - at));
        at = next;
    }
    ASSERT_EQ(blocks.size(), c.reports.size()) << err;
    for (std::size_t i = 0; i < c.reports.size(); i++) {
        const vostrel::SyntaxReport &r = host.reports[i];
        std::string head = "test(" + std::to_string(r.line) + ")  : error " + std::to_string(r.type) + " : " +
                           r.message + ", at offset " + std::to_string(r.position) + "\n    near [";
        EXPECT_EQ(blocks[i].rfind(head, 0), 0u) << blocks[i];
        EXPECT_NE(blocks[i].find("='" + r.token + "', type<"), std::string::npos) << blocks[i];
    }
}

INSTANTIATE_TEST_SUITE_P(BothFrontEnds, Reports, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// The tool prints each report at its own line; the first is what it was.
TEST(ToolReports, EachAtItsOwnLine)
{
    std::string dir = vostrel::scratchDir();
    vostrel::writeFile(dir + "/input", kCases[0].text);
    vostrel::ToolRun run = vostrel::runTool(dir, {});
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "./input(3)  : error 9 : org.antlr.runtime.UnwantedTokenException, at offset 2\n"
              "    near [Index: 12 (Start: 17-Stop: 20) ='NULL', type<185> Line: 3 LinePos:2]\n"
              "     : Extraneous input - expected SEMI ...\n"
              "./input(5)  : error 9 : org.antlr.runtime.UnwantedTokenException, at offset 2\n"
              "    near [Index: 25 (Start: 34-Stop: 37) ='NULL', type<185> Line: 5 LinePos:2]\n"
              "     : Extraneous input - expected SEMI ...\n"
              "./input(6)  : error 9 : org.antlr.runtime.UnwantedTokenException, at offset 9\n"
              "    near [Index: 36 (Start: 49-Stop: 49) ='3', type<85> Line: 6 LinePos:9]\n"
              "     : Extraneous input - expected SEMI ...\n"
              "The parser returned 3 errors, tree walking aborted.\n");
}

}  // namespace
