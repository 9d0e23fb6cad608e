// Token marks left by the expression rules, and the inputs they reject.
#include <gtest/gtest.h>

#include <string>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"
#include "harness.h"

namespace {

// Token types and marks as plain numbers, compared in the tables below with each token's type,
// user1 and user2. kUse and kUsel appear only as user2, and the others as a type or as user1. They
// must change whenever the grammar's numbering does.
constexpr std::uint32_t kReserved = 5;
constexpr std::uint32_t kFunctionName = 9;
constexpr std::uint32_t kBindvarName = 12;
constexpr std::uint32_t kVariableName = 13;
constexpr std::uint32_t kDatatypeName = 14;
constexpr std::uint32_t kUse = 23;
constexpr std::uint32_t kUsel = 24;
constexpr std::uint32_t kColon = 91;
constexpr std::uint32_t kId = 84;
constexpr std::uint32_t kIn = 81;
constexpr std::uint32_t kKeywordRowcount = 129;
constexpr std::uint32_t kKeywordFound = 127;
constexpr std::uint32_t kKeywordDelete = 134;
constexpr std::uint32_t kOut = 82;

// The n-th token (from 0) on the default channel with this text.
const vostrel::Token &tokenOf(const vostrel::ParseResult &r, const std::string &text, int n = 0)
{
    // n counts down only for tokens that pass the channel and text tests, because && stops before
    // n-- on any other token. With n = 1, the first match sees 1 == 0 and leaves n at 0, and the
    // second match is returned.
    for (const auto &t : r.tokens) {
        if (t.channel == 0 && t.text == text && n-- == 0) return t;
    }
    // A missing token throws, and gtest reports that as a failure of the test that asked for it.
    throw std::runtime_error("no token " + text);
}

vostrel::ParseResult parseBody(const std::string &statements)
{
    // Wraps the statements in an anonymous block. The wrapper's own BEGIN, END and ';' are tokens
    // too, so a Mark on one of those texts would count them.
    return vostrel::parse("BEGIN\n" + statements + "\nEND;\n");
}

// occurrence counts from 0 among default-channel tokens with the same text. user1 and user2 are
// the marks the parser leaves, and 0 means none.
struct Mark {
    std::string text;
    int occurrence;
    std::uint32_t type;
    std::uint32_t user1;
    std::uint32_t user2;
};

void expectMarks(const std::string &statements, const std::vector<Mark> &marks)
{
    vostrel::ParseResult r = parseBody(statements);
    // ASSERT returns from this void function, so a failed parse skips the mark checks rather than
    // matching tokens of a broken parse.
    ASSERT_EQ(r.errors, 0u) << statements;
    for (const Mark &m : marks) {
        const vostrel::Token &t = tokenOf(r, m.text, m.occurrence);
        EXPECT_EQ(t.type, m.type) << m.text << " in " << statements;
        EXPECT_EQ(t.user1, m.user1) << m.text << " in " << statements;
        EXPECT_EQ(t.user2, m.user2) << m.text << " in " << statements;
    }
}

TEST(ExpressionMarks, BindVariablesBecomeBindVariableNames)
{
    // ": D" with a blank is a lone COLON followed by a name. The colon keeps no marks, while D
    // takes the bind-variable type like the single-token forms. The target :B is marked kUse, not
    // kUsel.
    expectMarks(":B := :C + : D + :1;",
                {{":B", 0, kBindvarName, kBindvarName, kUse},  // a target too is only used
                 {":C", 0, kBindvarName, kBindvarName, kUse},
                 {":", 0, kColon, 0, 0},
                 {"D", 0, kBindvarName, kBindvarName, kUse},
                 {":1", 0, kBindvarName, kBindvarName, kUse}});
}

TEST(ExpressionMarks, NamesInExpressionsAreUses)
{
    // Only the assignment target X is marked kUsel. The package, function, collection and argument
    // names are all plain uses.
    expectMarks("X := A + PKG.F(P => V) + T.EXISTS(I);",
                {{"X", 0, kId, kVariableName, kUsel},
                 {"A", 0, kId, kVariableName, kUse},
                 {"PKG", 0, kId, kVariableName, kUse},
                 {"F", 0, kId, kVariableName, kUse},
                 {"P", 0, kId, 0, 0},  // a parameter name is left alone
                 {"V", 0, kId, kVariableName, kUse},
                 {"T", 0, kId, kVariableName, kUse},
                 {"EXISTS", 0, kReserved, kReserved, 0},
                 {"I", 0, kId, kVariableName, kUse}});
}

TEST(ExpressionMarks, KeywordNamesStayPlain)
{
    // Words with keyword token types keep their own type and get no marks, even where they stand
    // as names or attributes.
    expectMarks("X := OUT + FOUND + TAB.DELETE(1) + C%ROWCOUNT;",
                {{"OUT", 0, kOut, 0, 0},
                 {"FOUND", 0, kKeywordFound, 0, 0},
                 {"DELETE", 0, kKeywordDelete, 0, 0},
                 {"ROWCOUNT", 0, kKeywordRowcount, 0, 0}});
}

TEST(ExpressionMarks, OperatorWordsAreReserved)
{
    // Occurrence 1 of AND is BETWEEN's, and occurrence 1 of NOT is the one before IN. IN keeps its
    // own type with no marks, unlike the other operator words.
    expectMarks("X := NOT A IS NULL OR B LIKE C ESCAPE 'Z' AND D BETWEEN 1 AND E MOD 2 OR F NOT IN (1);",
                {{"NOT", 0, kReserved, kReserved, 0},
                 {"IS", 0, kReserved, kReserved, 0},
                 {"NULL", 0, kReserved, kReserved, 0},
                 {"OR", 0, kReserved, kReserved, 0},
                 {"LIKE", 0, kReserved, kReserved, 0},
                 {"ESCAPE", 0, kReserved, kReserved, 0},
                 {"AND", 1, kReserved, kReserved, 0},
                 {"BETWEEN", 0, kReserved, kReserved, 0},
                 {"MOD", 0, kId, kReserved, 0},  // taken by its text, stays an ID
                 {"NOT", 1, kReserved, kReserved, 0},
                 {"IN", 0, kIn, 0, 0}});
}

TEST(ExpressionMarks, AttributesLiteralsCastAndExtract)
{
    // Inside CAST the type is a datatype use, and EXTRACT is a function name with no use mark.
    // YEAR, AT, TIME and ZONE stay ID tokens that carry only the reserved mark.
    expectMarks("X := SQL%ROWCOUNT + V%TYPE + CAST(Y AS NUMBER) + EXTRACT(YEAR FROM D)"
                " + SYSTIMESTAMP AT TIME ZONE 'UTC' + DATE '2020-01-01';",
                {{"SQL", 0, kReserved, kReserved, 0},
                 {"TYPE", 0, kReserved, kReserved, 0},
                 {"CAST", 0, kReserved, kReserved, 0},
                 {"AS", 0, kReserved, kReserved, 0},
                 {"NUMBER", 0, kId, kDatatypeName, kUse},
                 {"EXTRACT", 0, kId, kFunctionName, 0},
                 {"YEAR", 0, kId, kReserved, 0},
                 {"FROM", 0, kReserved, kReserved, 0},
                 {"D", 0, kId, kVariableName, kUse},
                 {"SYSTIMESTAMP", 0, kReserved, kReserved, 0},
                 {"AT", 0, kId, kReserved, 0},
                 {"TIME", 0, kId, kReserved, 0},
                 {"ZONE", 0, kId, kReserved, 0},
                 {"DATE", 0, kReserved, kReserved, 0}});
}

// Each of these is a syntax error somewhere in or right after the expression.
class ExpressionErrors : public testing::TestWithParam<const char *> {};

TEST_P(ExpressionErrors, AreCounted)
{
    // parseBody adds the block around each case, so every error lies in the RETURN expression or
    // the text after it.
    vostrel::ParseResult r = parseBody(GetParam());
    EXPECT_GT(r.errors, 0u) << GetParam();
    // A parse with errors must give no listing at all, not a partial one.
    EXPECT_TRUE(r.listing.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionErrors,
    testing::Values("RETURN A IS NULL LIKE 'X';", "RETURN A = B = C;", "RETURN NOT NOT A;",
                    "RETURN - - A;", "RETURN A > > B;", "RETURN A < NOT B;", "RETURN A = NOT B;",
                    "RETURN A ! B;", "RETURN A NOT B;", "RETURN A IS B;", "RETURN A BETWEEN 1 OR 2;",
                    "RETURN A LIKE B ESCAPE C;", "RETURN X IN Y;", "RETURN X IN ();",
                    "RETURN X IN (1, 2 THEN;", "RETURN X IN (SELECT 1 FROM DUAL);", "RETURN A B C;",
                    "RETURN A | | B;", "RETURN A + q'[x]';", "RETURN SQL;", "RETURN C%FOO;",
                    "RETURN SQL%BULK_ROWCOUNT;", "RETURN A.B.EXISTS(I);", "RETURN TIMESTAMP 1;",
                    "RETURN INTERVAL 'X';", "RETURN X 'Y';", "RETURN X.NULL;", "RETURN F(OUT => 1);",
                    "RETURN CAST(X AS 5);", "RETURN EXTRACT(DAY FROM X DAY);",
                    "RETURN SYSTIMESTAMP A B C q'[X]';", "RETURN SYSTIMESTAMP A B C 'X';",
                    "RETURN : 1;", "RETURN DATE;", "RETURN UPDATING(SAL);", "RETURN (A + B;",
                    "RETURN TAB.EXISTS(I;", "RETURN -;"));

// call_parameters has no caller among the statements built so far, so it is
// run on its own: its listing and its error count.
std::pair<std::string, std::uint32_t> parseCallParameters(const std::string &text)
{
    // The stream is named "test", the name that heads its error reports.
    pANTLR3_INPUT_STREAM input = antlr3StringStreamNew(
        reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(text.data())), ANTLR3_ENC_8BIT,
        static_cast<ANTLR3_UINT32>(text.size()), reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("test")));
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    pANTLR3_COMMON_TOKEN_STREAM tokens = antlr3CommonTokenStreamSourceNew(1025, TOKENSOURCE(lexer));
    pOraclePLSQLParser parser = OraclePLSQLParserNew(tokens);
    // The rule is run directly as the start rule, with no enclosing statement.
    OraclePLSQLParser_call_parameters_return r = parser->call_parameters(parser);
    std::uint32_t errors = parser->pParser->rec->state->errorCount;
    // As in the parse harness, the tree is listed only when the parser counted no errors.
    std::string listing = errors == 0 ? vostrel::listTree(r.tree) : "";
    // Freed in the reverse order of creation: parser, token stream, lexer, then input.
    parser->free(parser);
    tokens->free(tokens);
    lexer->free(lexer);
    input->close(input);
    return {listing, errors};
}

TEST(CallParameters, EmptyAndFlatLists)
{
    // Each list is flat. Every element, the comma, "=>" and "+" among them, is a line-1 leaf with
    // the same second field, and no T_ node is added.
    EXPECT_EQ(parseCallParameters("()"), std::make_pair(std::string("1\t1\t(\n1\t1\t)\n"), 0u));
    EXPECT_EQ(parseCallParameters("(1, P => X + 1)"),
              std::make_pair(std::string("1\t1\t(\n1\t1\t1\n1\t1\t,\n1\t1\tP\n1\t1\t=>\n"
                                         "1\t1\tX\n1\t1\t+\n1\t1\t1\n1\t1\t)\n"),
                             0u));
}

TEST(CallParameters, LeadingCommaIsReportedWhereRparenIsExpected)
{
    // A leading comma and two arguments with no comma between them must both be counted as errors.
    // Only the count is checked.
    EXPECT_GT(parseCallParameters("(, 1)").second, 0u);
    EXPECT_GT(parseCallParameters("(1 2)").second, 0u);
}

}  // namespace
