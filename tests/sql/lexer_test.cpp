// The SQL lexer: token types, texts and channels of every token class, the
// dispatcher's choices (longest match, ties to keywords, no fall-back once a
// rule is chosen), the errors it reports, the host's upper-cased look-ahead,
// the token-name table, the constructors, and work that grows linearly with
// the length of a token.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "OracleSQLLexer.h"
#include "OracleSQLParser.h"
#include "harness.h"
#include "report_flood.h"

namespace {

constexpr std::uint32_t kHidden = 99;
constexpr int kAnyChar = -2;

struct Tok {
    std::uint32_t type;
    std::string text;
    std::uint32_t channel = 0;
};

bool operator==(const Tok &a, const Tok &b)
{
    return a.type == b.type && a.text == b.text && a.channel == b.channel;
}

void PrintTo(const Tok &t, std::ostream *os) { *os << t.type << " \"" << t.text << "\" ch" << t.channel; }

// One recognition error as the lexer reported it.
struct Err {
    std::uint32_t type;
    std::uint32_t decision = 0;
    std::uint32_t state = 0;
    int c = kAnyChar;  // the character it was raised at, or kAnyChar
};

void PrintTo(const Err &e, std::ostream *os)
{
    *os << "type " << e.type << " decision " << e.decision << " state " << e.state << " c " << e.c;
}

struct Report {
    std::uint32_t type;
    std::uint32_t decision;
    std::uint32_t state;
    int c;
    std::string message;
    std::string ruleName;
};

// An input stream over text held in memory and a lexer over it. Errors are
// recorded instead of printed; consume() calls on the input are counted, the
// measure of the work the lexer did.
class Lexing {
public:
    explicit Lexing(const std::string &text, bool upperCase = false) : text_(text)
    {
        input_ = antlr3StringStreamNew(reinterpret_cast<pANTLR3_UINT8>(text_.data()), ANTLR3_ENC_8BIT,
                                       static_cast<ANTLR3_UINT32>(text_.size()),
                                       reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("sql")));
        if (input_ == nullptr) throw std::runtime_error("no input stream");
        if (upperCase) input_->setUcaseLA(input_, ANTLR3_TRUE);
        runtimeConsume_ = input_->istream->consume;
        current() = this;
        input_->istream->consume = counting;
        lexer_ = OracleSQLLexerNew(input_);
        if (lexer_ == nullptr) throw std::runtime_error("no lexer");
        lexer_->pLexer->rec->displayRecognitionError = capture;
    }
    ~Lexing()
    {
        if (lexer_) lexer_->free(lexer_);
        input_->istream->consume = runtimeConsume_;
        input_->close(input_);
        current() = nullptr;
    }
    Lexing(const Lexing &) = delete;
    Lexing &operator=(const Lexing &) = delete;

    // The next token, end of input included.
    pANTLR3_COMMON_TOKEN next()
    {
        pANTLR3_TOKEN_SOURCE src = lexer_->pLexer->rec->state->tokSource;
        return src->nextToken(src);
    }

    // Every token up to the end of input.
    std::vector<Tok> all()
    {
        std::vector<Tok> out;
        for (pANTLR3_COMMON_TOKEN t = next(); t->getType(t) != ANTLR3_TOKEN_EOF; t = next()) {
            pANTLR3_STRING s = t->getText(t);
            out.push_back(Tok{t->getType(t), s ? std::string(reinterpret_cast<char *>(s->chars), s->len) : "",
                              t->getChannel(t)});
        }
        return out;
    }

    pOracleSQLLexer lexer() const { return lexer_; }
    pANTLR3_INPUT_STREAM input() const { return input_; }
    std::uint32_t errorCount() const { return lexer_->pLexer->rec->state->errorCount; }
    const std::vector<Report> &reports() const { return reports_; }
    std::uint64_t consumed() const { return consumed_; }

private:
    static Lexing *&current()
    {
        static Lexing *c = nullptr;
        return c;
    }
    static void counting(pANTLR3_INT_STREAM is)
    {
        Lexing *self = current();
        ++self->consumed_;
        self->runtimeConsume_(is);
    }
    static void capture(pANTLR3_BASE_RECOGNIZER rec, pANTLR3_UINT8 *)
    {
        pANTLR3_EXCEPTION ex = rec->state->exception;
        current()->reports_.push_back(Report{ex->type, ex->decisionNum, ex->state, static_cast<int>(ex->c),
                                             ex->message ? static_cast<const char *>(ex->message) : "",
                                             ex->ruleName ? static_cast<const char *>(ex->ruleName) : ""});
    }

    std::string text_;
    pANTLR3_INPUT_STREAM input_ = nullptr;
    pOracleSQLLexer lexer_ = nullptr;
    void (*runtimeConsume_)(pANTLR3_INT_STREAM) = nullptr;
    std::uint64_t consumed_ = 0;
    std::vector<Report> reports_;
};

// ---------------------------------------------------------------------------
// Token classes

struct LexCase {
    const char *name;
    std::string input;
    std::vector<Tok> tokens;
};

void PrintTo(const LexCase &c, std::ostream *os) { *os << c.name; }

const Tok kBlank{WS, " ", kHidden};

const LexCase kCases[] = {
    // Keywords against identifiers: the longest run of name characters,
    // the keyword taking a tie.
    {"KeywordAlone", "SELECT", {{T__197, "SELECT"}}},
    {"KeywordBeforeBlankAndParen", "SELECT (SELECT(",
     {{T__197, "SELECT"}, kBlank, {LPAREN, "("}, {T__197, "SELECT"}, {LPAREN, "("}}},
    {"LongerNamesAreIds", "SELECTED SELECT_X SELECT1 SELECT$ END#",
     {{ID, "SELECTED"}, kBlank, {ID, "SELECT_X"}, kBlank, {ID, "SELECT1"}, kBlank, {ID, "SELECT$"}, kBlank,
      {ID, "END#"}}},
    {"KeywordPrefixIsId", "SELEC", {{ID, "SELEC"}}},
    {"NotFoundAndNotfound", "NOT FOUND NOTFOUND",
     {{T__172, "NOT"}, kBlank, {ID, "FOUND"}, kBlank, {T__173, "NOTFOUND"}}},
    {"KeywordsSharingPrefixes", "NULL NULLS LIKE LIKE2 LIKE4 LIKEC LIKE3",
     {{T__175, "NULL"}, kBlank, {T__257, "NULLS"}, kBlank, {T__163, "LIKE"}, kBlank, {T__248, "LIKE2"}, kBlank,
      {T__249, "LIKE4"}, kBlank, {T__250, "LIKEC"}, kBlank, {ID, "LIKE3"}}},
    {"UnderscoreKeyword", "CONNECT_BY_ROOT CONNECT_BY CLUSTER_SET",
     {{T__229, "CONNECT_BY_ROOT"}, kBlank, {ID, "CONNECT_BY"}, kBlank, {T__228, "CLUSTER_SET"}}},
    {"WordsThatNameOtherTokens", "MINUS - NUMBER 1",
     {{T__167, "MINUS"}, kBlank, {MINUS, "-"}, kBlank, {T__176, "NUMBER"}, kBlank, {NUMBER, "1"}}},
    {"IdentifierCharacters", "ABC_1$#", {{ID, "ABC_1$#"}}},
    {"ImaginaryNameInUpperCaseIsId", "T_SELECT", {{ID, "T_SELECT"}}},
    {"QuotedNames", "\"my name\" \"a\"\"b\" \"a;\nb\"",
     {{ID, "\"my name\""}, kBlank, {ID, "\"a\""}, {ID, "\"b\""}, kBlank, {ID, "\"a;\nb\""}}},
    // The lower-case words of the imaginary types.
    {"ImaginaryWords", "t_select t_select_column t_order_by t_for_update",
     {{T_SELECT, "t_select"}, kBlank, {T_SELECT_COLUMN, "t_select_column"}, kBlank,
      {T_ORDER_BY_CLAUSE, "t_order_by"}, kBlank, {T_FOR_UPDATE_CLAUSE, "t_for_update"}}},
    {"ImaginaryWordsSharingPrefixes", "t_cond_and t_cond_and_seq t_cond_is t_cond_is_a_set t_cond_in",
     {{T_COND_AND, "t_cond_and"}, kBlank, {T_COND_AND_SEQ, "t_cond_and_seq"}, kBlank, {T_COND_IS, "t_cond_is"},
      kBlank, {T_COND_IS_A_SET, "t_cond_is_a_set"}, kBlank, {T_COND_IN, "t_cond_in"}}},
    {"ImaginaryWordThenParen", "t_select(", {{T_SELECT, "t_select"}, {LPAREN, "("}}},
    // Strings.
    {"DoubledQuote", "'it''s'", {{QUOTED_STRING, "'it''s'"}}},
    {"EmptyStrings", "'' ''''", {{QUOTED_STRING, "''"}, kBlank, {QUOTED_STRING, "''''"}}},
    {"NationalStrings", "N'x' n'x'", {{QUOTED_STRING, "N'x'"}, kBlank, {QUOTED_STRING, "n'x'"}}},
    {"NationalPrefixAlone", "N NX N''", {{ID, "N"}, kBlank, {ID, "NX"}, kBlank, {QUOTED_STRING, "N''"}}},
    {"StringOverLines", "'a\nb'", {{QUOTED_STRING, "'a\nb'"}}},
    {"QuoteAtEnd", "X '", {{ID, "X"}, kBlank, {QUOTE, "'"}}},
    {"QStringBrackets", "q'[a]b]' Q'<x>' q'{x}' q'(a)b)'",
     {{QSTRING, "q'[a]b]'"}, kBlank, {QSTRING, "Q'<x>'"}, kBlank, {QSTRING, "q'{x}'"}, kBlank,
      {QSTRING, "q'(a)b)'"}}},
    {"QStringBracketBodies", "q'[]' q'<<>>' q'(')'",
     {{QSTRING, "q'[]'"}, kBlank, {QSTRING, "q'<<>>'"}, kBlank, {QSTRING, "q'(')'"}}},
    {"QStringOwnDelimiter", "q'#it's#' Q'xabcx' q'!a\nb!'",
     {{QSTRING, "q'#it's#'"}, kBlank, {QSTRING, "Q'xabcx'"}, kBlank, {QSTRING, "q'!a\nb!'"}}},
    {"QStringDelimiterIsCaseExact", "q'aAa'", {{QSTRING, "q'aAa'"}}},
    {"QWithoutQuoteIsId", "Q QX", {{ID, "Q"}, kBlank, {ID, "QX"}}},
    // Bind variables.
    {"BindVariables", ":A :X1$#_ :1 :\"x y\"",
     {{BINDVAR, ":A"}, kBlank, {BINDVAR, ":X1$#_"}, kBlank, {BINDVAR, ":1"}, kBlank, {BINDVAR, ":\"x y\""}}},
    {"BindVariableTakesColons", ":A:B :X:=", {{BINDVAR, ":A:B"}, kBlank, {BINDVAR, ":X:"}, {EQ, "="}}},
    {"NumberedBindStopsAtDigits", ":12A", {{BINDVAR, ":12"}, {ID, "A"}}},
    {"ColonForms", ": := :", {{COLON, ":"}, kBlank, {ASSIGN, ":="}, kBlank, {COLON, ":"}}},
    // Numbers and dots.
    {"Range", "1..2", {{NUMBER, "1"}, {DOUBLEDOT, ".."}, {NUMBER, "2"}}},
    {"Decimals", "1.5 12.25 .5 0012", {{NUMBER, "1.5"}, kBlank, {NUMBER, "12.25"}, kBlank, {NUMBER, ".5"}, kBlank,
                                       {NUMBER, "0012"}}},
    {"NumberThenDot", "12. 1.", {{NUMBER, "12"}, {DOT, "."}, kBlank, {NUMBER, "1"}, {DOT, "."}}},
    {"DotThenExponentName", "1.E5", {{NUMBER, "1"}, {DOT, "."}, {ID, "E5"}}},
    {"ExponentsAndSuffixes", "1.5E5 1.5E-3D 10.5F .5E+2 7D",
     {{NUMBER, "1.5E5"}, kBlank, {NUMBER, "1.5E-3D"}, kBlank, {NUMBER, "10.5F"}, kBlank, {NUMBER, ".5E+2"}, kBlank,
      {NUMBER, "7D"}}},
    {"PointFiveTwice", ".5.5", {{NUMBER, ".5"}, {NUMBER, ".5"}}},
    {"DecimalThenPoint", "1.5.5", {{NUMBER, "1.5"}, {NUMBER, ".5"}}},
    {"OneSuffixOnly", "1DF", {{NUMBER, "1D"}, {ID, "F"}}},
    {"OneExponentOnly", "1E5E5", {{NUMBER, "1E5"}, {ID, "E5"}}},
    {"Dots", "... ..5 .", {{DOUBLEDOT, ".."}, {DOT, "."}, kBlank, {DOUBLEDOT, ".."}, {NUMBER, "5"}, kBlank,
                           {DOT, "."}}},
    {"SignIsItsOwnToken", "-1 +.5", {{MINUS, "-"}, {NUMBER, "1"}, kBlank, {PLUS, "+"}, {NUMBER, ".5"}}},
    {"NumberAtEnd", "X 42", {{ID, "X"}, kBlank, {NUMBER, "42"}}},
    // Comments and whitespace.
    {"LineComment", "-- c\nX", {{SL_COMMENT, "-- c\n", kHidden}, {ID, "X"}}},
    {"LineCommentCrLf", "-- c\r\nX", {{SL_COMMENT, "-- c\r\n", kHidden}, {ID, "X"}}},
    {"EmptyLineComment", "--\n", {{SL_COMMENT, "--\n", kHidden}}},
    {"BlockCommentsDoNotNest", "/* /* */ B */",
     {{ML_COMMENT, "/* /* */", kHidden}, kBlank, {ID, "B"}, kBlank, {ASTERISK, "*"}, {DIVIDE, "/"}}},
    {"BlockCommentOfStars", "/**/ /***/", {{ML_COMMENT, "/**/", kHidden}, kBlank, {ML_COMMENT, "/***/", kHidden}}},
    {"OneTokenPerBlank", "  \t\r\n",
     {kBlank, kBlank, {WS, "\t", kHidden}, {WS, "\r", kHidden}, {WS, "\n", kHidden}}},
    // Operators and punctuation.
    {"NotEqualForms", "<> != ^= ~=",
     {{NOT_EQ, "<>"}, kBlank, {NOT_EQ, "!="}, kBlank, {NOT_EQ, "^="}, kBlank, {NOT_EQ, "~="}}},
    {"NotEqualThenEq", "<>=", {{NOT_EQ, "<>"}, {EQ, "="}}},
    {"SignsAlone", "! ^", {{T__281, "!"}, kBlank, {T__282, "^"}}},
    {"TwoCharacterOperators", "<< >> => || <= >=",
     {{LLABEL, "<<"}, kBlank, {RLABEL, ">>"}, kBlank, {ARROW, "=>"}, kBlank, {DOUBLEVERTBAR, "||"}, kBlank,
      {LEQ, "<="}, kBlank, {GEQ, ">="}}},
    {"Punctuation", ";,*@()[]+-/=%<|>",
     {{SEMI, ";"}, {COMMA, ","}, {ASTERISK, "*"}, {AT_SIGN, "@"}, {LPAREN, "("}, {RPAREN, ")"}, {LBRACK, "["},
      {RBRACK, "]"}, {PLUS, "+"}, {MINUS, "-"}, {DIVIDE, "/"}, {EQ, "="}, {PERCENTAGE, "%"}, {LTH, "<"},
      {VERTBAR, "|"}, {GTH, ">"}}},
    // Attributes, one token with their percent sign.
    {"Attributes", "%TYPE %ROWTYPE %NOTFOUND %FOUND %ISOPEN %ROWCOUNT %BULK_ROWCOUNT %CHARSET",
     {{TYPE_ATTR, "%TYPE"}, kBlank, {ROWTYPE_ATTR, "%ROWTYPE"}, kBlank, {NOTFOUND_ATTR, "%NOTFOUND"}, kBlank,
      {FOUND_ATTR, "%FOUND"}, kBlank, {ISOPEN_ATTR, "%ISOPEN"}, kBlank, {ROWCOUNT_ATTR, "%ROWCOUNT"}, kBlank,
      {BULK_ROWCOUNT_ATTR, "%BULK_ROWCOUNT"}, kBlank, {CHARSET_ATTR, "%CHARSET"}}},
    {"AttributeAfterName", "C%ROWTYPE", {{ID, "C"}, {ROWTYPE_ATTR, "%ROWTYPE"}}},
    {"PercentBeforeOtherCharacters", "%X %% %", {{PERCENTAGE, "%"}, {ID, "X"}, kBlank, {PERCENTAGE, "%"},
                                                 {PERCENTAGE, "%"}, kBlank, {PERCENTAGE, "%"}}},
    // The hidden marker against the at sign.
    {"Marker", "A@!B @ !", {{ID, "A"}, {ZV, "@!", kHidden}, {ID, "B"}, kBlank, {AT_SIGN, "@"}, kBlank,
                            {T__281, "!"}}},
    {"Empty", "", {}},
};

class SqlLexerTokens : public testing::TestWithParam<LexCase> {};

TEST_P(SqlLexerTokens, AreExact)
{
    const LexCase &c = GetParam();
    Lexing l(c.input);
    EXPECT_EQ(l.all(), c.tokens);
    EXPECT_EQ(l.errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlLexerTokens, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LexCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The vocabulary: every literal word and every imaginary word of the pinned
// token file lexes as its own type, and only as a whole word.

struct Vocabulary {
    std::map<std::string, std::uint32_t> byName;
    std::map<std::uint32_t, std::string> byType;
};

const Vocabulary &vocabulary()
{
    static const Vocabulary v = [] {
        Vocabulary out;
        std::ifstream in(std::string(VOSTREL_TEST_DATA) + "/../tokens/OracleSQL.tokens");
        std::string line;
        while (std::getline(in, line)) {
            size_t eq = line.rfind('=');
            if (eq == std::string::npos) continue;
            std::string name = line.substr(0, eq);
            auto type = static_cast<std::uint32_t>(std::stoul(line.substr(eq + 1)));
            out.byName[name] = type;
            // Imaginary types also list their lower-case word; the table
            // names them by their type name.
            if (name.front() != '\'' || type > 56) out.byType[type] = name;
        }
        return out;
    }();
    return v;
}

TEST(SqlLexerVocabulary, EveryKeywordIsItsLiteralOnlyAsAWholeWord)
{
    int words = 0;
    for (const auto &[name, type] : vocabulary().byName) {
        if (name.size() < 3 || name.front() != '\'' || !std::isupper(static_cast<unsigned char>(name[1]))) continue;
        std::string word = name.substr(1, name.size() - 2);
        SCOPED_TRACE(word);
        words++;
        {
            Lexing l(word + "(");
            EXPECT_EQ(l.all(), (std::vector<Tok>{{type, word}, {LPAREN, "("}}));
        }
        {
            Lexing l(word + "$");
            EXPECT_EQ(l.all(), (std::vector<Tok>{{ID, word + "$"}}));
        }
    }
    EXPECT_EQ(words, 170);
}

// The word of an imaginary type: its name in lower case, but for the two
// clause types whose words are shorter.
std::string imaginaryWord(const std::string &name)
{
    if (name == "T_ORDER_BY_CLAUSE") return "t_order_by";
    if (name == "T_FOR_UPDATE_CLAUSE") return "t_for_update";
    std::string word = name;
    for (char &ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return word;
}

TEST(SqlLexerVocabulary, EveryImaginaryTypeHasItsLowerCaseWord)
{
    int words = 0;
    for (std::uint32_t type = 4; type <= 56; type++) {
        const std::string &name = vocabulary().byType.at(type);
        SCOPED_TRACE(name);
        words++;
        {
            Lexing l(imaginaryWord(name) + " ");
            EXPECT_EQ(l.all(), (std::vector<Tok>{{type, imaginaryWord(name)}, kBlank}));
            EXPECT_EQ(l.errorCount(), 0u);
        }
        {
            Lexing l(name);
            EXPECT_EQ(l.all(), (std::vector<Tok>{{ID, name}}));
        }
    }
    EXPECT_EQ(words, 53);
}

// ---------------------------------------------------------------------------
// Errors. Characters no rule takes, and rules that fail once chosen: the
// lexer reports each, makes no token for what it consumed, and goes on.

struct BadCase {
    const char *name;
    std::string input;
    std::vector<Err> errors;            // in order; c is checked unless kAnyChar
    std::vector<std::uint32_t> after;   // the default-channel tokens it still makes
};

void PrintTo(const BadCase &c, std::ostream *os) { *os << c.name; }

constexpr std::uint32_t kNoViable = ANTLR3_NO_VIABLE_ALT_EXCEPTION;
constexpr std::uint32_t kMismatch = ANTLR3_RECOGNITION_EXCEPTION;  // the runtime's character matches
constexpr std::uint32_t kPredicate = ANTLR3_FAILED_PREDICATE_EXCEPTION;
constexpr int kEnd = static_cast<int>(ANTLR3_CHARSTREAM_EOF);

const BadCase kBad[] = {
    // Characters that start no token: decision 23, state 0, nothing consumed
    // but the one character the runtime skips.
    {"LowerCaseKeyword", "select",
     {{kNoViable, 23, 0, 's'}, {kNoViable, 23, 0, 'e'}, {kNoViable, 23, 0, 'l'}, {kNoViable, 23, 0, 'e'},
      {kNoViable, 23, 0, 'c'}, {kNoViable, 23, 1, 't'}},
     {}},
    {"KeywordThenHighByte", "SELECT\x80 X", {{kNoViable, 23, 0, 0x80}}, {T__197, ID}},
    {"KeywordThenLowerCase", "NULLx", {{kNoViable, 23, 0, 'x'}}, {T__175}},
    {"ForbiddenCharacters", "#$&?\\_`{}\x7F\xFF",
     {{kNoViable, 23, 0, '#'}, {kNoViable, 23, 0, '$'}, {kNoViable, 23, 0, '&'}, {kNoViable, 23, 0, '?'},
      {kNoViable, 23, 0, '\\'}, {kNoViable, 23, 0, '_'}, {kNoViable, 23, 0, '`'}, {kNoViable, 23, 0, '{'},
      {kNoViable, 23, 0, '}'}, {kNoViable, 23, 0, 0x7F}, {kNoViable, 23, 0, 0xFF}},
     {}},
    {"ControlCharacters", std::string("X\v\f\0Y", 5),
     {{kNoViable, 23, 0, '\v'}, {kNoViable, 23, 0, '\f'}, {kNoViable, 23, 0, 0}}, {ID, ID}},
    {"LowerCaseExponent", "1.e5", {{kNoViable, 23, 0, 'e'}}, {NUMBER, DOT, NUMBER}},
    {"LowerCaseExponentAfterDigits", "1e5", {{kNoViable, 23, 0, 'e'}}, {NUMBER, NUMBER}},
    {"ColonBeforeUnderscore", ":_A", {{kNoViable, 23, 0, '_'}}, {COLON, ID}},
    {"ColonBeforeLowerCase", ":a", {{kNoViable, 23, 0, 'a'}}, {COLON}},
    // The lower-case words: a word is taken once no other agrees, and the
    // character after a complete word decides where a longer one goes on.
    {"ImaginaryWordThenLetter", "t_selectx", {{kNoViable, 23, 0, 'x'}}, {T_SELECT}},
    {"UnknownImaginaryWord", "t_x", {{kNoViable, 23, 51, 't'}, {kNoViable, 23, 0, '_'}, {kNoViable, 23, 0, 'x'}},
     {}},
    {"LoneT", "t", {{kNoViable, 23, 1, 't'}}, {}},
    {"ImaginaryWordCutShort", "t_select_  X", {{kMismatch, 0, 0, ' '}}, {ID}},
    {"ImaginaryWordMisspelt", "t_cond_mX", {{kMismatch, 0, 0, 'X'}}, {}},
    // Attributes: through "%ROW" the dispatcher reads on, and a chosen
    // attribute never falls back to the percent sign.
    {"PercentR", "%RX", {{kNoViable, 23, 157, '%'}}, {ID}},
    {"PercentRO", "%ROX", {{kNoViable, 23, 325, '%'}}, {ID}},
    {"PercentROWS", "%ROWS", {{kNoViable, 23, 490, '%'}}, {T__196}},
    {"PercentTNotType", "%TX", {{kMismatch, 0, 0, 'X'}}, {}},
    // Chosen rules that fail further on.
    {"TildeAlone", "~  X", {{kMismatch, 0, 0, ' '}}, {ID}},
    {"LowerNWithoutQuote", "nX", {{kMismatch, 0, 0, 'X'}}, {}},
    {"UnclosedString", "'abc", {{kMismatch, 0, 0, kEnd}}, {}},
    {"UnclosedNationalString", "N'abc", {{kMismatch, 0, 0, kEnd}}, {}},
    {"UnclosedQuotedName", "\"abc", {{kMismatch, 0, 0, kEnd}}, {}},
    {"UnclosedBindName", ":\"abc", {{kMismatch, 0, 0, kEnd}}, {}},
    {"UnclosedComment", "/* abc", {{kMismatch, 0, 0, kEnd}}, {}},
    {"LineCommentWithoutLineEnd", "X -- c", {{kMismatch, 0, 0, kEnd}}, {ID}},
    {"LineCommentEndsInCarriageReturn", "-- c\rX", {{kMismatch, 0, 0, 'X'}}, {}},
    {"ExponentWithoutDigits", "1EX", {{kMismatch, 0, 0, 'X'}}, {}},
    {"ExponentSignWithoutDigits", "1E+", {{kMismatch, 0, 0, kEnd}}, {}},
    {"ExponentAtEnd", "2E", {{kMismatch, 0, 0, kEnd}}, {}},
    // q-quoted strings: the prefix is taken, then decision 3 chooses the form.
    {"QQuoteThenBlank", "q' x'", {{kNoViable, 3, 1, '\''}, {kNoViable, 23, 0, 'x'}}, {QUOTE}},
    {"QQuoteThenTab", "Q'\tX", {{kNoViable, 3, 1, '\''}}, {ID}},
    {"QQuoteAtEnd", "q'", {{kNoViable, 3, 1, '\''}}, {}},
    {"LowerQWithoutQuote", "qX", {{kNoViable, 3, 0, 'X'}}, {}},
    {"BracketQStringUnclosed", "q'[abc", {{kMismatch, 0, 0, kEnd}}, {}},
    {"BracketQStringOtherClose", "q'[abc)'", {{kMismatch, 0, 0, kEnd}}, {}},
    {"OwnDelimiterUnclosed", "q'!abc", {{kPredicate, 0, 0, 'c'}}, {}},
    {"OwnDelimiterOtherClose", "q'!abc#'", {{kPredicate, 0, 0, '#'}}, {}},
};

class SqlLexerErrors : public testing::TestWithParam<BadCase> {};

TEST_P(SqlLexerErrors, AreReportedAndSkipped)
{
    const BadCase &c = GetParam();
    Lexing l(c.input);
    std::vector<std::uint32_t> types;
    for (const Tok &t : l.all()) {
        if (t.channel == 0) types.push_back(t.type);
    }
    EXPECT_EQ(types, c.after);
    EXPECT_EQ(l.errorCount(), c.errors.size());
    ASSERT_EQ(l.reports().size(), c.errors.size());
    for (size_t i = 0; i < c.errors.size(); i++) {
        SCOPED_TRACE("error " + std::to_string(i));
        const Report &r = l.reports()[i];
        EXPECT_EQ(r.type, c.errors[i].type);
        if (c.errors[i].type == kNoViable) {
            EXPECT_EQ(r.decision, c.errors[i].decision);
            EXPECT_EQ(r.state, c.errors[i].state);
            EXPECT_EQ(r.message, "");
        }
        if (c.errors[i].c != kAnyChar) EXPECT_EQ(r.c, c.errors[i].c);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlLexerErrors, testing::ValuesIn(kBad),
                         [](const testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

TEST(SqlLexerErrors, OwnDelimiterNamesItsPredicate)
{
    Lexing l("q'!abc");
    l.all();
    ASSERT_EQ(l.reports().size(), 1u);
    EXPECT_EQ(l.reports()[0].message,
              " LA(1) == $delimiter->getText(delimiter)->chars[0] && LA(2) == '\\'' ");
    EXPECT_EQ(l.reports()[0].ruleName, "QS_OTHER");
}

// A rule that fails makes no token for what it consumed, which is not lexed
// again; the runtime's match skips the character at fault and its recovery
// the next one.
TEST(SqlLexerErrors, FailedRuleLeavesNoTokenAndLexingGoesOn)
{
    Lexing l("X 1EXZ Y");
    EXPECT_EQ(l.all(), (std::vector<Tok>{{ID, "X"}, kBlank, kBlank, {ID, "Y"}}));
    EXPECT_EQ(l.errorCount(), 1u);
}

// ---------------------------------------------------------------------------
// Reports on standard error: short, safe to print, and bounded however many
// bytes no token takes (a binary file given by mistake).

struct ReportCase {
    const char *name;
    std::string input;
    std::uint32_t errors;
    std::string reports;
};

void PrintTo(const ReportCase &c, std::ostream *os) { *os << c.name; }

// Control and non-ASCII bytes are written as \xHH, in the character and in
// the quoted input alike; the runtime counts the first line's offsets from
// 0, the others' from 1.
const ReportCase kReports[] = {
    {"BadBytes", "X\x01\n  \xE9 #Y", 3,
     "test(1) : lexer error 3 :\n\t at offset 1, near char(0x01) :\n\t\\x01\\x0A  \\xE9 #Y\n"
     "test(2) : lexer error 3 :\n\t at offset 3, near char(0xE9) :\n\t\\xE9 #Y\n"
     "test(2) : lexer error 3 :\n\t at offset 5, near '#' :\n\t#Y\n"},
    {"UnclosedStringAtEnd", "X '\x01\xE9", 1,
     "test(1) : lexer error 1 :\n\tUnexpected character at offset 5, (end of input).\n"
     "\t This indicates a poorly specified lexer RULE\n"
     "\t or unterminated input element such as: \"STRING[\"]\n"
     "\t The lexer was matching from line 1, offset 1, which\n"
     "\t looks like this:\n"
     "\t\t'\\x01\\xE9\n"},
};

class SqlLexerReports : public testing::TestWithParam<ReportCase> {};

TEST_P(SqlLexerReports, ShowPlaceAndCharacterSafely)
{
    testing::internal::CaptureStderr();
    vostrel::LexResult r = vostrel::sql::lex(GetParam().input);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.errors, GetParam().errors);
    EXPECT_EQ(err, GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlLexerReports, testing::ValuesIn(kReports),
                         [](const testing::TestParamInfo<ReportCase> &info) { return std::string(info.param.name); });

TEST(SqlLexerReportFlood, IsCountedButItsReportBounded)
{
    vostrel::expectBoundedFlood(vostrel::sql::lex);
}

// The runtime chains each exception to the one before until the lexer is
// freed; once reported, the earlier ones are given back.
TEST(SqlLexerReportFlood, ReportedExceptionsAreGivenBack)
{
    Lexing l(std::string(1000, '\0'));
    EXPECT_TRUE(l.all().empty());
    EXPECT_EQ(l.errorCount(), 1000u);
    EXPECT_EQ(l.reports().size(), 1000u);
    int held = 0;
    for (pANTLR3_EXCEPTION ex = l.lexer()->pLexer->rec->state->exception; ex != nullptr; ex = ex->nextException) {
        held++;
    }
    EXPECT_EQ(held, 1);
}

// ---------------------------------------------------------------------------
// The host may switch the input's upper-cased look-ahead on: then keywords
// and names lex in either case, while a q-string's own delimiter is compared
// as written.

TEST(SqlLexerUpperCase, LowerCaseKeywordsLexAsKeywords)
{
    Lexing l("select t_select x from", true);
    EXPECT_EQ(l.all(), (std::vector<Tok>{{T__197, "select"}, kBlank, {ID, "t_select"}, kBlank, {ID, "x"}, kBlank,
                                         {T__147, "from"}}));
    EXPECT_EQ(l.errorCount(), 0u);
}

TEST(SqlLexerUpperCase, KeywordsStillLexAfterAQString)
{
    Lexing l("q'aAbAa' select q'[x]' from", true);
    EXPECT_EQ(l.all(), (std::vector<Tok>{{QSTRING, "q'aAbAa'"}, kBlank, {T__197, "select"}, kBlank,
                                         {QSTRING, "q'[x]'"}, kBlank, {T__147, "from"}}));
    EXPECT_EQ(l.errorCount(), 0u);
}

// A q-string that ends in an error runs to the end of its input; a host that
// lexes its next text over the same input must still find the look-ahead
// upper-cased.
TEST(SqlLexerUpperCase, KeywordsStillLexAfterABrokenQString)
{
    std::string next = "select";
    Lexing l("q'!abc", true);
    l.all();
    EXPECT_EQ(l.errorCount(), 1u);
    l.input()->reuse(l.input(), reinterpret_cast<pANTLR3_UINT8>(next.data()),
                     static_cast<ANTLR3_UINT32>(next.size()), reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("n")));
    pANTLR3_COMMON_TOKEN t = l.next();
    EXPECT_EQ(t->getType(t), static_cast<ANTLR3_UINT32>(T__197));
    EXPECT_EQ(l.errorCount(), 1u);
}

// Without upper-casing, a q-string leaves the look-ahead as it found it.
TEST(SqlLexerUpperCase, QStringDoesNotSwitchUpperCasingOn)
{
    Lexing l("q'!x!' select");
    l.all();
    EXPECT_EQ(l.errorCount(), 6u);
}

// ---------------------------------------------------------------------------
// The token-name table, against the pinned vocabulary.

TEST(SqlTokenNames, MatchTheVocabularyEntryByEntry)
{
    const Vocabulary &v = vocabulary();
    ASSERT_EQ(v.byType.size(), 279u);
    const char *const runtime[] = {"<invalid>", "<EOR>", "<DOWN>", "<UP>"};
    for (std::uint32_t type = 0; type < 4; type++) {
        EXPECT_STREQ(reinterpret_cast<const char *>(OracleSQLTokenNames[type]), runtime[type]);
    }
    for (std::uint32_t type = 4; type <= 282; type++) {
        SCOPED_TRACE(type);
        EXPECT_EQ(reinterpret_cast<const char *>(OracleSQLTokenNames[type]), v.byType.at(type));
    }
    EXPECT_STREQ(reinterpret_cast<const char *>(OracleSQLTokenNames[64]), "NUMBER");
    EXPECT_STREQ(reinterpret_cast<const char *>(OracleSQLTokenNames[176]), "'NUMBER'");
    EXPECT_STREQ(reinterpret_cast<const char *>(OracleSQLTokenNames[282]), "'^'");
}

TEST(SqlTokenNames, ParserInstallsTheTableAndTheLexerNone)
{
    Lexing l("SELECT");
    pANTLR3_COMMON_TOKEN_STREAM tokens =
        antlr3CommonTokenStreamSourceNew(1025, l.lexer()->pLexer->rec->state->tokSource);
    ASSERT_NE(tokens, nullptr);
    pOracleSQLParser parser = OracleSQLParserNew(tokens);
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->pParser->rec->state->tokenNames, OracleSQLTokenNames);
    EXPECT_EQ(l.lexer()->pLexer->rec->state->tokenNames, nullptr);
    parser->free(parser);
    tokens->free(tokens);
}

// ---------------------------------------------------------------------------
// Context and constructors.

pANTLR3_INPUT_STREAM inputOver(std::string &text)
{
    return antlr3StringStreamNew(reinterpret_cast<pANTLR3_UINT8>(text.data()), ANTLR3_ENC_8BIT,
                                 static_cast<ANTLR3_UINT32>(text.size()),
                                 reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("c")));
}

std::vector<Tok> drain(pOracleSQLLexer lexer)
{
    std::vector<Tok> out;
    pANTLR3_TOKEN_SOURCE src = lexer->pLexer->rec->state->tokSource;
    for (pANTLR3_COMMON_TOKEN t = src->nextToken(src); t->getType(t) != ANTLR3_TOKEN_EOF; t = src->nextToken(src)) {
        pANTLR3_STRING s = t->getText(t);
        out.push_back(Tok{t->getType(t), std::string(reinterpret_cast<char *>(s->chars), s->len), t->getChannel(t)});
    }
    return out;
}

TEST(SqlLexerContext, NewAndNewSsdWithoutStateAgree)
{
    std::string text = "SELECT A.B, :X, 1.5E3 FROM T@!D -- c\n WHERE q'!x!' <> 'y''z';";
    pANTLR3_INPUT_STREAM in1 = inputOver(text);
    pANTLR3_INPUT_STREAM in2 = inputOver(text);
    pOracleSQLLexer a = OracleSQLLexerNew(in1);
    pOracleSQLLexer b = OracleSQLLexerNewSSD(in2, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    std::vector<Tok> fromNew = drain(a);
    EXPECT_EQ(fromNew.size(), 28u);
    EXPECT_EQ(fromNew, drain(b));
    EXPECT_EQ(a->pLexer->rec->state->errorCount, 0u);
    a->free(a);
    b->free(b);
    in1->close(in1);
    in2->close(in2);
}

TEST(SqlLexerContext, EveryMemberIsSetAndTheRuntimeLexerLeadsBack)
{
    static_assert(sizeof(OracleSQLLexer) == 284 * sizeof(void *), "the context is 284 pointers");
    std::string text = "X";
    pANTLR3_INPUT_STREAM in = inputOver(text);
    pOracleSQLLexer lexer = OracleSQLLexerNew(in);
    ASSERT_NE(lexer, nullptr);
    void *members[284];
    std::memcpy(members, lexer, sizeof members);
    for (int i = 0; i < 284; i++) EXPECT_NE(members[i], nullptr) << "member " << i;
    EXPECT_EQ(reinterpret_cast<void *>(lexer->pLexer->mTokens), reinterpret_cast<void *>(lexer->mTokens));
    EXPECT_EQ(lexer->pLexer->ctx, static_cast<void *>(lexer));
    EXPECT_STREQ(lexer->getGrammarFileName(), "OracleSQL.g");
    lexer->free(lexer);
    in->close(in);
}

TEST(SqlLexerContext, NoInputGivesNoLexer)
{
    EXPECT_EQ(OracleSQLLexerNew(nullptr), nullptr);
    EXPECT_EQ(OracleSQLLexerNewSSD(nullptr, nullptr), nullptr);
    // With a state, too; the state is left as it was.
    Lexing l("SELECT X");
    EXPECT_EQ(OracleSQLLexerNewSSD(nullptr, l.lexer()->pLexer->rec->state), nullptr);
    EXPECT_EQ(l.all(), (std::vector<Tok>{{T__197, "SELECT"}, kBlank, {ID, "X"}}));
}

// reset clears the runtime lexer's token state; it neither rewinds the
// input nor makes anything anew.
TEST(SqlLexerContext, ResetHandsOverToTheRuntime)
{
    Lexing l("SELECT X");
    pANTLR3_COMMON_TOKEN t = l.next();
    EXPECT_EQ(t->getType(t), static_cast<ANTLR3_UINT32>(T__197));
    pANTLR3_LEXER runtime = l.lexer()->pLexer;
    EXPECT_EQ(runtime->rec->state->type, static_cast<ANTLR3_UINT32>(T__197));
    l.lexer()->reset(l.lexer());
    EXPECT_EQ(l.lexer()->pLexer, runtime);
    EXPECT_EQ(runtime->rec->state->type, static_cast<ANTLR3_UINT32>(ANTLR3_TOKEN_INVALID));
    EXPECT_EQ(l.all(), (std::vector<Tok>{kBlank, {ID, "X"}}));
}

// ---------------------------------------------------------------------------
// Work per token grows linearly with its length. The input's consume()
// counts every character read and re-read: prediction, speculation, the
// rule itself and every seek forward. A quadratic step fails the short
// inputs at once; the long ones then show the real size.

struct LongCase {
    const char *name;
    std::string head, body, tail;
    std::uint32_t type;
};

void PrintTo(const LongCase &c, std::ostream *os) { *os << c.name; }

const LongCase kLong[] = {
    {"Integer", "", "7", "", NUMBER},
    {"IntegerWithExponent", "", "7", "E5D", NUMBER},
    {"Decimal", "1", "7", ".5", NUMBER},
    {"DecimalLongFraction", "1.", "7", "", NUMBER},
    {"PointNumber", ".", "7", "", NUMBER},
    {"IntegerBeforeRange", "", "7", "", NUMBER},  // followed by "..", see below
    {"Name", "X", "Y", "", ID},
    {"String", "'", "a", "'", QUOTED_STRING},
    {"QStringOwnDelimiter", "q'!", "a", "!'", QSTRING},
    {"QStringOwnDelimiterWithQuotes", "q'!", "a'", "!'", QSTRING},
    {"QStringBrackets", "q'[", "a]", "]'", QSTRING},
    {"QStringAngles", "q'<", "a", ">'", QSTRING},
    {"QStringBraces", "q'{", "a", "}'", QSTRING},
    {"QStringParens", "q'(", "a", ")'", QSTRING},
    {"BindVariable", ":X", "Y", "", BINDVAR},
    {"NumberedBindVariable", ":", "7", "", BINDVAR},
};

class SqlLexerGrowth : public testing::TestWithParam<LongCase> {};

TEST_P(SqlLexerGrowth, IsLinear)
{
    const LongCase &c = GetParam();
    for (size_t size : {size_t{1} << 12, size_t{1} << 20}) {
        SCOPED_TRACE(size);
        std::string body;
        while (body.size() < size) body += c.body;
        const std::string token = c.head + body + c.tail;
        const bool range = std::string(c.name) == "IntegerBeforeRange";
        Lexing l(token + (range ? "..1" : ""));
        pANTLR3_COMMON_TOKEN t = l.next();
        EXPECT_EQ(t->getType(t), c.type);
        EXPECT_EQ(t->getStopIndex(t) - t->getStartIndex(t) + 1, static_cast<ANTLR3_MARKER>(token.size()));
        if (range) {
            pANTLR3_COMMON_TOKEN dots = l.next();
            EXPECT_EQ(dots->getType(dots), static_cast<ANTLR3_UINT32>(DOUBLEDOT));
        }
        EXPECT_EQ(l.errorCount(), 0u);
        EXPECT_LE(l.consumed(), 8 * token.size() + 64);
        // Texts made from the input so far: a handful, not one per character.
        EXPECT_LT(l.input()->strFactory->index, 16u);
        if (testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlLexerGrowth, testing::ValuesIn(kLong),
                         [](const testing::TestParamInfo<LongCase> &info) { return std::string(info.param.name); });

}  // namespace
