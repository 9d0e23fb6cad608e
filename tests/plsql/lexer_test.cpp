// The PL/SQL lexer: token types, texts and channels for the edge cases of
// choosing a rule (longest match, ties to the earlier rule, no fall-back),
// numbers, strings, comments and operators, and the inputs it rejects.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "OraclePLSQLLexer.h"
#include "harness.h"
#include "report_flood.h"

namespace {

constexpr std::uint32_t kHidden = 99;

struct Tok {
    std::uint32_t type;
    std::string text;
    std::uint32_t channel = 0;
};

struct LexCase {
    const char *name;
    std::string input;
    std::vector<Tok> tokens;
};

void PrintTo(const LexCase &c, std::ostream *os) { *os << c.name; }

const Tok kBlank{WS, " ", kHidden};

const LexCase kCases[] = {
    // Keywords, IN/OUT/USING and identifiers.
    {"KeywordBeforeSemi", "BEGIN;", {{T__140, "BEGIN"}, {SEMI, ";"}}},
    {"LongerNameIsId", "BEGINS;", {{ID, "BEGINS"}, {SEMI, ";"}}},
    {"KeywordAtEnd", "FORALL", {{T__173, "FORALL"}}},
    {"KeywordPrefixIsId", "FORA", {{ID, "FORA"}}},
    {"NameCharactersAfterKeyword", "BEGIN_1 BEGIN$ END#",
     {{ID, "BEGIN_1"}, kBlank, {ID, "BEGIN$"}, kBlank, {ID, "END#"}}},
    {"InOutUsing", "IN OUT USING INX INTO",
     {{K_IN, "IN"}, kBlank, {K_OUT, "OUT"}, kBlank, {K_USING, "USING"}, kBlank, {ID, "INX"}, kBlank,
      {T__178, "INTO"}}},
    {"IdentifierCharacters", "X1_$#", {{ID, "X1_$#"}}},
    {"QuotedNames", "\"my name\" \"a\"\"b\"", {{ID, "\"my name\""}, kBlank, {ID, "\"a\""}, {ID, "\"b\""}}},
    {"QuotedNameAnyCharacter", "\"a;\nb\"", {{ID, "\"a;\nb\""}}},
    // The lower-case texts of the imaginary types.
    {"ImaginaryTexts", "t_null t_variable_decl t_select",
     {{T_NULL_STAT, "t_null"}, kBlank, {T_VAR_DECL, "t_variable_decl"}, kBlank, {T_SELECT, "t_select"}}},
    // Bind variables.
    {"BindVariables", ":ABC :1 :\"x y\"", {{BINDVAR, ":ABC"}, kBlank, {BINDVAR, ":1"}, kBlank, {BINDVAR, ":\"x y\""}}},
    {"BindVariableTakesColons", ":A:B :X:=", {{BINDVAR, ":A:B"}, kBlank, {BINDVAR, ":X:"}, {EQ, "="}}},
    {"ColonForms", ": :=", {{COLON, ":"}, kBlank, {ASSIGN, ":="}}},
    // Numbers.
    {"Range", "1..10", {{INTEGER, "1"}, {DOUBLEDOT, ".."}, {INTEGER, "10"}}},
    {"Reals", "1.5 1. .5 12.25", {{REAL_NUMBER, "1.5"}, kBlank, {REAL_NUMBER, "1."}, kBlank, {REAL_NUMBER, ".5"}, kBlank,
                                  {REAL_NUMBER, "12.25"}}},
    {"Exponents", "1e5 1.5e-3 1.e3 .5e+2",
     {{REAL_NUMBER, "1e5"}, kBlank, {REAL_NUMBER, "1.5e-3"}, kBlank, {REAL_NUMBER, "1.e3"}, kBlank,
      {REAL_NUMBER, ".5e+2"}}},
    {"UpperCaseEIsAName", "1E5", {{INTEGER, "1"}, {ID, "E5"}}},
    {"LeadingZeros", "0012", {{INTEGER, "0012"}}},
    {"DotsAfterDigits", "1.. 1...", {{INTEGER, "1"}, {DOUBLEDOT, ".."}, kBlank, {INTEGER, "1"}, {DOUBLEDOT, ".."},
                                     {DOT, "."}}},
    {"SignIsItsOwnToken", "-1", {{MINUS, "-"}, {INTEGER, "1"}}},
    // Strings.
    {"DoubledQuote", "'It''s'", {{QUOTED_STRING, "'It''s'"}}},
    {"NationalStrings", "N'abc' n'abc' ''", {{QUOTED_STRING, "N'abc'"}, kBlank, {QUOTED_STRING, "n'abc'"}, kBlank,
                                             {QUOTED_STRING, "''"}}},
    {"NationalPrefixAlone", "NX N", {{ID, "NX"}, kBlank, {ID, "N"}}},
    {"StringOverLines", "'a\nb'", {{QUOTED_STRING, "'a\nb'"}}},
    {"QuoteAtEnd", "X '", {{ID, "X"}, kBlank, {QUOTE, "'"}}},
    {"QStringBrackets", "q'[a]b]' Q'<x>' q'{x}' q'(x)'",
     {{QSTRING, "q'[a]b]'"}, kBlank, {QSTRING, "Q'<x>'"}, kBlank, {QSTRING, "q'{x}'"}, kBlank, {QSTRING, "q'(x)'"}}},
    {"QStringOwnDelimiter", "q'!a'b!' q'xabcx'", {{QSTRING, "q'!a'b!'"}, kBlank, {QSTRING, "q'xabcx'"}}},
    // Comments and whitespace.
    {"LineComment", "-- c\nX", {{SL_COMMENT, "-- c\n", kHidden}, {ID, "X"}}},
    {"LineCommentCrLf", "-- c\r\nX", {{SL_COMMENT, "-- c\r\n", kHidden}, {ID, "X"}}},
    {"BlockCommentsDoNotNest", "/* A */ B */",
     {{ML_COMMENT, "/* A */", kHidden}, kBlank, {ID, "B"}, kBlank, {ASTERISK, "*"}, {DIVIDE, "/"}}},
    {"EmptyBlockComment", "/**/", {{ML_COMMENT, "/**/", kHidden}}},
    {"OneTokenPerBlank", "  \t\r\n", {kBlank, kBlank, {WS, "\t", kHidden}, {WS, "\r", kHidden}, {WS, "\n", kHidden}}},
    // Operators.
    {"NotEqualForms", "<> != ^= ~=", {{NOT_EQ, "<>"}, kBlank, {NOT_EQ, "!="}, kBlank, {NOT_EQ, "^="}, kBlank,
                                      {NOT_EQ, "~="}}},
    {"NotEqualThenEq", "<>=", {{NOT_EQ, "<>"}, {EQ, "="}}},
    {"TwoCharacterOperators", "<< >> => || <= >=",
     {{LLABEL, "<<"}, kBlank, {RLABEL, ">>"}, kBlank, {ARROW, "=>"}, kBlank, {DOUBLEVERTBAR, "||"}, kBlank,
      {LEQ, "<="}, kBlank, {GEQ, ">="}}},
    {"OneCharacterLiterals", "! ^ ~", {{T__237, "!"}, kBlank, {T__238, "^"}, kBlank, {T__239, "~"}}},
    {"Punctuation", ";,*@()[]+-/=%<|>:",
     {{SEMI, ";"}, {COMMA, ","}, {ASTERISK, "*"}, {AT_SIGN, "@"}, {LPAREN, "("}, {RPAREN, ")"}, {LBRACK, "["},
      {RBRACK, "]"}, {PLUS, "+"}, {MINUS, "-"}, {DIVIDE, "/"}, {EQ, "="}, {PERCENT, "%"}, {LTH, "<"},
      {VERTBAR, "|"}, {GTH, ">"}, {COLON, ":"}}},
    {"AttributeIsTwoTokens", "%ROWTYPE", {{PERCENT, "%"}, {T__231, "ROWTYPE"}}},
    {"Empty", "", {}},
};

class LexerTokens : public testing::TestWithParam<LexCase> {};

TEST_P(LexerTokens, AreExact)
{
    const LexCase &c = GetParam();
    vostrel::LexResult r = vostrel::lex(c.input);
    EXPECT_EQ(r.errors, 0u);
    ASSERT_EQ(r.tokens.size(), c.tokens.size());
    for (size_t i = 0; i < c.tokens.size(); i++) {
        SCOPED_TRACE("token " + std::to_string(i));
        EXPECT_EQ(r.tokens[i].type, c.tokens[i].type) << r.tokens[i].text;
        EXPECT_EQ(r.tokens[i].text, c.tokens[i].text);
        EXPECT_EQ(r.tokens[i].channel, c.tokens[i].channel);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LexerTokens, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LexCase> &info) { return std::string(info.param.name); });

// Inputs with characters no rule takes: the lexer counts an error, makes no
// token for them and goes on with what follows.
struct BadCase {
    const char *name;
    std::string input;
    std::vector<std::uint32_t> typesAfter;  // default-channel tokens it still makes
};

void PrintTo(const BadCase &c, std::ostream *os) { *os << c.name; }

const BadCase kBad[] = {
    {"LowerCaseKeyword", "begin", {}},
    {"NoFallBackToShorterLiteral", "t_decla", {}},
    {"CommittedToLongerLiteral", "t_fora", {}},
    {"ImaginaryTextNotListed", "t_var_decl", {}},
    {"LowerCaseBind", ":abc", {COLON}},
    {"MissingExponentDigits", "2e", {}},
    {"UnclosedString", "'abc", {}},
    {"UnclosedQuotedName", "\"abc", {}},
    {"UnclosedComment", "/* abc", {}},
    {"LineCommentWithoutLineEnd", "X -- c", {ID}},
    {"QQuoteThenBlank", "q' x'", {QUOTE}},  // the last quote stands alone
    {"QStringWithoutClosingDelimiter", "q'!abc", {}},
    {"BracketQStringUnclosed", "q'[abc", {}},
    {"ForbiddenCharacters", "# & ? { } ` \\", {}},
    {"HighBytes", "X \xC3\xA9 Y", {ID, ID}},
    {"NulByte", std::string("X \0 Y", 5), {ID, ID}},
    {"FormFeed", "X\fY", {ID, ID}},
};

class LexerErrors : public testing::TestWithParam<BadCase> {};

TEST_P(LexerErrors, AreCountedAndSkipped)
{
    const BadCase &c = GetParam();
    vostrel::LexResult r = vostrel::lex(c.input);
    EXPECT_GE(r.errors, 1u);
    std::vector<std::uint32_t> types;
    for (const auto &t : r.tokens) {
        if (t.channel == 0) types.push_back(t.type);
    }
    EXPECT_EQ(types, c.typesAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, LexerErrors, testing::ValuesIn(kBad),
                         [](const testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

TEST(LexerErrors, ImaginaryTextThenUnknownRest)
{
    vostrel::LexResult r = vostrel::lex("t_user");
    EXPECT_GE(r.errors, 1u);
    ASSERT_FALSE(r.tokens.empty());
    EXPECT_EQ(r.tokens[0].type, static_cast<std::uint32_t>(T_USE));
    EXPECT_EQ(r.tokens[0].text, "t_use");
}

// Each report says where and which character, a control or non-ASCII byte
// written as \xHH, and quotes what follows the same way; the dispatcher's
// list of every token is left out.
TEST(LexerReports, ShowPlaceAndCharacterSafely)
{
    testing::internal::CaptureStderr();
    vostrel::LexResult r = vostrel::lex("X\x01\n  \xE9 #Y");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.errors, 3u);
    EXPECT_EQ(err,
              "test(1) : lexer error 3 :\n\t at offset 1, near char(0x01) :\n\t\\x01\\x0A  \\xE9 #Y\n"
              "test(2) : lexer error 3 :\n\t at offset 3, near char(0xE9) :\n\t\\xE9 #Y\n"
              "test(2) : lexer error 3 :\n\t at offset 5, near '#' :\n\t#Y\n");
}

// A binary file given by mistake: every bad byte is counted and lexing goes
// on, but only the first hundred are reported, then one line for the rest.
TEST(LexerReports, FloodIsCountedButItsReportBounded)
{
    vostrel::expectBoundedFlood(vostrel::lex);
}

// The runtime chains each lexer exception to the one before and frees the
// chain only with the lexer; a reported one is given back, so bad bytes do
// not pile up in memory.
TEST(LexerReports, ReportedExceptionsAreGivenBack)
{
    std::string text(1000, '\0');
    pANTLR3_INPUT_STREAM input = antlr3StringStreamNew(
        reinterpret_cast<pANTLR3_UINT8>(text.data()), ANTLR3_ENC_8BIT, static_cast<ANTLR3_UINT32>(text.size()),
        reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("nul")));
    ASSERT_NE(input, nullptr);
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    ASSERT_NE(lexer, nullptr);
    lexer->pLexer->rec->displayRecognitionError = [](pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *) {};
    pANTLR3_TOKEN_SOURCE source = lexer->pLexer->rec->state->tokSource;
    pANTLR3_COMMON_TOKEN token = source->nextToken(source);
    EXPECT_EQ(token->getType(token), static_cast<ANTLR3_UINT32>(ANTLR3_TOKEN_EOF));
    EXPECT_EQ(lexer->pLexer->rec->state->errorCount, 1000u);
    int held = 0;
    for (pANTLR3_EXCEPTION ex = lexer->pLexer->rec->state->exception; ex != nullptr; ex = ex->nextException) held++;
    EXPECT_EQ(held, 1);
    lexer->free(lexer);
    input->close(input);
}

// Inputs that would take minutes if lexing were quadratic in a token's
// length: the limit leaves ample room for a slow, sanitized build.
TEST(LexerSpeed, MegabyteOfDigitsIsOneInteger)
{
    const std::string digits(1 << 20, '7');
    auto start = std::chrono::steady_clock::now();
    vostrel::LexResult r = vostrel::lex(digits);
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.errors, 0u);
    ASSERT_EQ(r.tokens.size(), 1u);
    EXPECT_EQ(r.tokens[0].type, static_cast<std::uint32_t>(INTEGER));
    EXPECT_EQ(r.tokens[0].text, digits);
    EXPECT_LT(seconds, 20.0);
}

TEST(LexerSpeed, MegabyteOfDigitsWithFractionIsOneReal)
{
    const std::string number = std::string(1 << 20, '7') + ".5e3";
    vostrel::LexResult r = vostrel::lex(number + "..");
    EXPECT_EQ(r.errors, 0u);
    ASSERT_EQ(r.tokens.size(), 2u);
    EXPECT_EQ(r.tokens[0].type, static_cast<std::uint32_t>(REAL_NUMBER));
    EXPECT_EQ(r.tokens[0].text, number);
    EXPECT_EQ(r.tokens[1].type, static_cast<std::uint32_t>(DOUBLEDOT));
}

// A q-quoted string with a plain delimiter compares every body character
// with the delimiter; that must neither take quadratic time nor build a new
// string per comparison.
TEST(LexerSpeed, MegabyteQStringReadsItsDelimiterOnce)
{
    const std::string text = "q'!" + std::string(1 << 20, 'a') + "!'";
    pANTLR3_INPUT_STREAM input = antlr3StringStreamNew(
        reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(text.data())), ANTLR3_ENC_8BIT,
        static_cast<ANTLR3_UINT32>(text.size()), reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("q")));
    ASSERT_NE(input, nullptr);
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    ASSERT_NE(lexer, nullptr);
    auto start = std::chrono::steady_clock::now();
    pANTLR3_COMMON_TOKEN token = lexer->pLexer->rec->state->tokSource->nextToken(lexer->pLexer->rec->state->tokSource);
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(token->getType(token), static_cast<ANTLR3_UINT32>(QSTRING));
    EXPECT_EQ(token->getStopIndex(token) - token->getStartIndex(token) + 1, static_cast<ANTLR3_MARKER>(text.size()));
    EXPECT_EQ(lexer->pLexer->rec->state->errorCount, 0u);
    // Strings made from the input so far: a handful, not one per character.
    EXPECT_LT(input->strFactory->index, 16u);
    EXPECT_LT(seconds, 20.0);
    lexer->free(lexer);
    input->close(input);
}

// A q-string with its own delimiter switches the input's upper-cased
// look-ahead off while it runs. One that ends in an error runs to the end of
// its input; a host that lexes its next text over the same input must still
// find the look-ahead upper-cased.
TEST(LexerUpperCase, KeywordsStillLexAfterABrokenQString)
{
    std::string text = "q'!abc";
    std::string next = "begin";
    pANTLR3_INPUT_STREAM input = antlr3StringStreamNew(
        reinterpret_cast<pANTLR3_UINT8>(text.data()), ANTLR3_ENC_8BIT, static_cast<ANTLR3_UINT32>(text.size()),
        reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("q")));
    ASSERT_NE(input, nullptr);
    input->setUcaseLA(input, ANTLR3_TRUE);
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    ASSERT_NE(lexer, nullptr);
    lexer->pLexer->rec->displayRecognitionError = [](pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *) {};
    pANTLR3_TOKEN_SOURCE source = lexer->pLexer->rec->state->tokSource;
    pANTLR3_COMMON_TOKEN token = source->nextToken(source);
    EXPECT_EQ(token->getType(token), static_cast<ANTLR3_UINT32>(ANTLR3_TOKEN_EOF));
    EXPECT_EQ(lexer->pLexer->rec->state->errorCount, 1u);
    input->reuse(input, reinterpret_cast<pANTLR3_UINT8>(next.data()), static_cast<ANTLR3_UINT32>(next.size()),
                 reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("n")));
    token = source->nextToken(source);
    EXPECT_EQ(token->getType(token), static_cast<ANTLR3_UINT32>(T__140));
    EXPECT_EQ(lexer->pLexer->rec->state->errorCount, 1u);
    lexer->free(lexer);
    input->close(input);
}

// The recognizer state's user pointer is the host's: numbers, whose look-
// ahead the lexer keeps by token start, must leave it as the host set it.
TEST(LexerContext, NumbersLeaveTheHostsUserPointer)
{
    std::string text = "12.5 1..3 7. 8";
    pANTLR3_INPUT_STREAM input = antlr3StringStreamNew(
        reinterpret_cast<pANTLR3_UINT8>(text.data()), ANTLR3_ENC_8BIT, static_cast<ANTLR3_UINT32>(text.size()),
        reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("n")));
    ASSERT_NE(input, nullptr);
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    ASSERT_NE(lexer, nullptr);
    int hostContext = 0;
    lexer->pLexer->rec->state->userp = &hostContext;
    pANTLR3_TOKEN_SOURCE source = lexer->pLexer->rec->state->tokSource;
    std::vector<std::uint32_t> types;
    for (pANTLR3_COMMON_TOKEN t = source->nextToken(source); t->getType(t) != ANTLR3_TOKEN_EOF;
         t = source->nextToken(source)) {
        if (t->getChannel(t) == 0) types.push_back(t->getType(t));
        EXPECT_EQ(lexer->pLexer->rec->state->userp, &hostContext);
    }
    EXPECT_EQ(types, (std::vector<std::uint32_t>{REAL_NUMBER, INTEGER, DOUBLEDOT, INTEGER, REAL_NUMBER, INTEGER}));
    EXPECT_EQ(lexer->pLexer->rec->state->errorCount, 0u);
    lexer->free(lexer);
    input->close(input);
}

TEST(LexerContext, NoInputGivesNoLexer)
{
    EXPECT_EQ(OraclePLSQLLexerNew(nullptr), nullptr);
    EXPECT_EQ(OraclePLSQLLexerNewSSD(nullptr, nullptr), nullptr);
}

TEST(LexerContext, GrammarFileNameAndSharedStateConstructor)
{
    const std::string text = "BEGIN";
    pANTLR3_INPUT_STREAM input = antlr3StringStreamNew(
        reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(text.data())), ANTLR3_ENC_8BIT,
        static_cast<ANTLR3_UINT32>(text.size()), reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("g")));
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNewSSD(input, nullptr);
    ASSERT_NE(lexer, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char *>(lexer->getGrammarFileName()), "OraclePLSQL.g");
    pANTLR3_COMMON_TOKEN token = lexer->pLexer->rec->state->tokSource->nextToken(lexer->pLexer->rec->state->tokSource);
    EXPECT_EQ(token->getType(token), static_cast<ANTLR3_UINT32>(T__140));
    lexer->free(lexer);
    input->close(input);
}

}  // namespace
