// Keyword and name rules, run one at a time through the parser context,
// and the marks they leave on the tokens of whole parses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "harness.h"
#include "rule_run.h"

namespace {

using vostrel::RuleRun;
using vostrel::Token;

// Every rule returns a record of its own type; all that matters here is
// the tree, so each call is wrapped to hand that back.
using RuleCall = std::function<pANTLR3_BASE_TREE(pOraclePLSQLParser)>;
// Gives a lambda with no captures that calls the named rule with any extra arguments and returns
// the tree. ##__VA_ARGS__ drops the trailing comma when there are no arguments, so both
// CALL(k_begin) and CALL(identifier, T_VARIABLE_NAME, T_DECL) expand. The arguments must be
// constants, because nothing is captured.
#define CALL(rule, ...) [](pOraclePLSQLParser p) { return p->rule(p, ##__VA_ARGS__).tree; }

using Outcome = vostrel::RuleOutcome;

// upperCaseLookahead is passed through unchanged. TheTextTestIgnoresCase sets it for lower-case
// input, and every other call leaves it false.
Outcome run(const std::string &text, const RuleCall &call, bool upperCaseLookahead = false)
{
    return vostrel::runRule<vostrel::PlsqlTraits>(text, call, upperCaseLookahead);
}

// Checks the three token fields a rule may change. Each is a non-fatal EXPECT, so every difference
// is reported, labelled with the token's text.
void expectToken(const Token &t, ANTLR3_UINT32 type, ANTLR3_UINT32 user1, ANTLR3_UINT32 user2)
{
    EXPECT_EQ(t.type, type) << t.text;
    EXPECT_EQ(t.user1, user1) << t.text;
    EXPECT_EQ(t.user2, user2) << t.text;
}


// The runtime's match reports a missing token under one of these types,
// depending on how it tried to repair the input.
bool isMismatch(const vostrel::Report &r)
{
    return r.type == ANTLR3_RECOGNITION_EXCEPTION || r.type == ANTLR3_MISMATCHED_TOKEN_EXCEPTION ||
           r.type == ANTLR3_UNWANTED_TOKEN_EXCEPTION || r.type == ANTLR3_MISSING_TOKEN_EXCEPTION;
}

// ---------------------------------------------------------------------------
// Literal keyword rules

#define LITERAL_KEYWORDS(KW) \
    KW(r_char, "CHAR", 141) KW(r_from, "FROM", 142) KW(r_long, "LONG", 143) \
    KW(r_raw, "RAW", 144) KW(r_set, "SET", 145) KW(r_to, "TO", 146) \
    KW(r_varchar, "VARCHAR", 147) KW(r_varchar2, "VARCHAR2", 148) KW(r_with, "WITH", 149) \
    KW(k_aggregate, "AGGREGATE", 150) KW(k_and, "AND", 151) KW(k_array, "ARRAY", 138) \
    KW(k_as, "AS", 152) KW(k_authid, "AUTHID", 153) KW(k_between, "BETWEEN", 154) \
    KW(k_body, "BODY", 155) KW(k_bulk, "BULK", 156) KW(k_by, "BY", 157) \
    KW(k_case, "CASE", 158) KW(k_character, "CHARACTER", 159) KW(k_create, "CREATE", 160) \
    KW(k_collect, "COLLECT", 161) KW(k_commit, "COMMIT", 162) KW(k_current_user, "CURRENT_USER", 163) \
    KW(k_date, "DATE", 164) KW(k_default, "DEFAULT", 165) KW(k_definer, "DEFINER", 166) \
    KW(k_delete, "DELETE", 134) KW(k_else, "ELSE", 167) KW(k_elsif, "ELSIF", 168) \
    KW(k_external, "EXTERNAL", 169) KW(k_false, "FALSE", 170) KW(k_fetch, "FETCH", 171) \
    KW(k_for, "FOR", 172) KW(k_forall, "FORALL", 173) KW(k_goto, "GOTO", 174) \
    KW(k_if, "IF", 175) KW(k_index, "INDEX", 176) KW(k_insert, "INSERT", 177) \
    KW(k_into, "INTO", 178) KW(k_is, "IS", 179) KW(k_language, "LANGUAGE", 133) \
    KW(k_like, "LIKE", 180) KW(k_limit, "LIMIT", 181) KW(k_lock, "LOCK", 182) \
    KW(k_nchar, "NCHAR", 183) KW(k_not, "NOT", 184) KW(k_null, "NULL", 185) \
    KW(k_open, "OPEN", 136) KW(k_or, "OR", 186) KW(k_package, "PACKAGE", 187) \
    KW(k_raise, "RAISE", 135) KW(k_rollback, "ROLLBACK", 188) KW(k_savepoint, "SAVEPOINT", 189) \
    KW(k_select, "SELECT", 190) KW(k_sql, "SQL", 191) KW(k_table, "TABLE", 192) \
    KW(k_timestamp, "TIMESTAMP", 128) KW(k_transaction, "TRANSACTION", 193) KW(k_trigger, "TRIGGER", 194) \
    KW(k_true, "TRUE", 195) KW(k_then, "THEN", 196) KW(k_type, "TYPE", 131) \
    KW(k_update, "UPDATE", 197) KW(k_while, "WHILE", 198) KW(k_inserting, "INSERTING", 199) \
    KW(k_updating, "UPDATING", 200) KW(k_deleting, "DELETING", 201) KW(k_exists, "EXISTS", 202) \
    KW(k_begin, "BEGIN", 140) KW(k_call, "CALL", 137) KW(k_cast, "CAST", 203) \
    KW(k_clob, "CLOB", 204) KW(k_close, "CLOSE", 205) KW(k_constant, "CONSTANT", 206) \
    KW(k_continue, "CONTINUE", 207) KW(k_cursor, "CURSOR", 208) KW(k_declare, "DECLARE", 139) \
    KW(k_deterministic, "DETERMINISTIC", 209) KW(k_end, "END", 210) KW(k_escape, "ESCAPE", 211) \
    KW(k_exception, "EXCEPTION", 212) KW(k_execute, "EXECUTE", 132) KW(k_exit, "EXIT", 213) \
    KW(k_function, "FUNCTION", 214) KW(k_immediate, "IMMEDIATE", 215) KW(k_interval, "INTERVAL", 130) \
    KW(k_loop, "LOOP", 126) KW(k_merge, "MERGE", 216) KW(k_national, "NATIONAL", 217) \
    KW(k_nocopy, "NOCOPY", 218) KW(k_others, "OTHERS", 219) KW(k_parallel_enable, "PARALLEL_ENABLE", 220) \
    KW(k_pipe, "PIPE", 221) KW(k_pipelined, "PIPELINED", 222) KW(k_pragma, "PRAGMA", 223) \
    KW(k_procedure, "PROCEDURE", 224) KW(k_record, "RECORD", 225) KW(k_ref, "REF", 226) \
    KW(k_result_cache, "RESULT_CACHE", 227) KW(k_return, "RETURN", 228) KW(k_returning, "RETURNING", 229) \
    KW(k_row, "ROW", 230) KW(k_rowtype, "ROWTYPE", 231) KW(k_systimestamp, "SYSTIMESTAMP", 232) \
    KW(k_subtype, "SUBTYPE", 233) KW(k_varray, "VARRAY", 234) KW(k_varying, "VARYING", 235) \
    KW(k_when, "WHEN", 236)

// One row of LITERAL_KEYWORDS: the rule's name as a string for trace output, the word it matches,
// the type the lexer gives that word, and the call of the rule.
struct LiteralKeyword {
    const char *rule;
    const char *word;
    ANTLR3_UINT32 type;
    RuleCall call;
};

std::vector<LiteralKeyword> literalKeywords()
{
    // Each KW row expands to one initializer: #rule gives the rule's name as text, and CALL(rule)
    // calls the rule with no arguments.
    return {
#define KW(rule, word, type) {#rule, word, type, CALL(rule)},
        LITERAL_KEYWORDS(KW)
#undef KW
    };
}

TEST(LiteralKeywords, EachTakesItsLiteralAndRetypesItReserved)
{
    auto all = literalKeywords();
    // Must equal the number of KW rows, so a row lost or added without this count changing fails
    // here.
    ASSERT_EQ(all.size(), 109u);
    for (const auto &k : all) {
        SCOPED_TRACE(k.rule);
        // The lexer gives the word its literal type before the parse.
        auto lexed = vostrel::lex(k.word);
        ASSERT_EQ(lexed.tokens.size(), 1u);
        EXPECT_EQ(lexed.tokens[0].type, k.type);

        // The run retypes the single token to T_RESERVED, with user1 T_RESERVED and user2 0, and
        // the word is the tree's only leaf.
        Outcome r = run(k.word, k.call);
        EXPECT_EQ(r.errors, 0u);
        ASSERT_EQ(r.tokens.size(), 1u);
        expectToken(r.tokens[0], T_RESERVED, T_RESERVED, 0);
        EXPECT_EQ(r.leaves, std::vector<std::string>{k.word});
    }
}

TEST(LiteralKeywords, AnotherTokenIsOneMismatchAndStaysAsLexed)
{
    // END where BEGIN is required: reported once, nothing retyped, END left
    // for the caller.
    Outcome r = run("END", CALL(k_begin));
    EXPECT_EQ(r.errors, 1u);
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_TRUE(isMismatch(r.reports[0]));
    ASSERT_EQ(r.tokens.size(), 1u);
    // 210 is the type the lexer gives END, as the k_end row of LITERAL_KEYWORDS states. The failed
    // k_begin leaves it and both user fields untouched.
    expectToken(r.tokens[0], 210, 0, 0);
}

TEST(LiteralKeywords, BlockKeywordsAreReservedAfterTheParse)
{
    auto p = vostrel::parse("BEGIN NULL; END;");
    ASSERT_EQ(p.errors, 0u);
    ASSERT_EQ(p.tokens.size(), 7u);  // blanks included
    std::map<std::string, Token> byText;
    // The map keeps the last token for each text. Both semicolons are expected to be SEMI, so it
    // does not matter which of them is kept.
    for (const auto &t : p.tokens) byText[t.text] = t;
    for (const char *w : {"BEGIN", "NULL", "END"}) {
        SCOPED_TRACE(w);
        // Keywords retyped by rules within a full parse keep that type afterwards, just as they do
        // in the lone rule runs.
        expectToken(byText[w], T_RESERVED, T_RESERVED, 0);
    }
    // The semicolons are matched as SEMI and never marked.
    expectToken(byText[";"], SEMI, 0, 0);
}

TEST(LiteralKeywords, MissingEndIsACountedError)
{
    auto p = vostrel::parse("BEGIN NULL;");
    EXPECT_GE(p.errors, 1u);
    // Besides the error count, the listing is expected to be empty for a block that lacks END.
    EXPECT_EQ(p.listing, "");
}

// ---------------------------------------------------------------------------
// Identifier-text keyword rules

#define TEXT_KEYWORDS(TK) \
    TK(kAT, "AT", 5, 67) \
    TK(kERRORS, "ERRORS", 5, 71) \
    TK(kEXCEPTIONS, "EXCEPTIONS", 1, 71) \
    TK(kFOUND, "FOUND", 6, 71) \
    TK(kINDICES, "INDICES", 4, 71) \
    TK(kMOD, "MOD", 8, 71) \
    TK(kNAME, "NAME", 7, 71) \
    TK(kOF, "OF", 9, 71) \
    TK(kREPLACE, "REPLACE", 4, 71) \
    TK(kSAVE, "SAVE", 7, 71) \
    TK(kSHOW, "SHOW", 7, 71) \
    TK(kVALUES, "VALUES", 5, 71) \
    TK(kBYTE, "BYTE", 7, 71) \
    TK(kDAY, "DAY", 8, 71) \
    TK(kMONTH, "MONTH", 6, 71) \
    TK(kSECOND, "SECOND", 5, 71) \
    TK(kYEAR, "YEAR", 7, 71) \
    TK(kLOCAL, "LOCAL", 6, 71) \
    TK(kZONE, "ZONE", 7, 71) \
    TK(kTIME, "TIME", 7, 71)

// One row of TEXT_KEYWORDS. These rules take an ID and test its text, so a failed test is reported
// with the stored predicate text rather than as a mismatch.
struct TextKeyword {
    const char *rule;
    std::string word;
    // How many spaces follow the word's closing quote in the stored predicate text. It differs
    // from rule to rule and is taken as it is reported.
    int blanks;
    // Expected size of the report message, checked apart from the text so that a wrong blanks
    // value fails on its own as well.
    size_t length;
    RuleCall call;
};

std::vector<TextKeyword> textKeywords()
{
    // Expands like literalKeywords, with each rule called without arguments.
    return {
#define TK(rule, word, blanks, length) {#rule, word, blanks, length, CALL(rule)},
        TEXT_KEYWORDS(TK)
#undef TK
    };
}

// Rebuilds the predicate text a failed rule reports: a strcasecmp of LT(1)'s text against the
// word, followed by the row's blanks. For kAT that is 57 characters up to the opening quote, then
// 2 for AT, the closing quote, 5 blanks and "))", which makes 67, the row's length. Every other
// row likewise comes to 60 plus the word's length plus its blanks.
std::string storedText(const TextKeyword &k)
{
    return "!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, \"" + k.word + "\"" +
           std::string(k.blanks, ' ') + "))";
}

TEST(TextKeywords, EachTakesItsWordAsAReservedId)
{
    auto all = textKeywords();
    // Must equal the number of TK rows.
    ASSERT_EQ(all.size(), 20u);
    for (const auto &k : all) {
        if (k.word == "FOUND") continue;  // a literal token, never an ID
        SCOPED_TRACE(k.rule);
        Outcome r = run(k.word, k.call);
        EXPECT_EQ(r.errors, 0u);
        ASSERT_EQ(r.tokens.size(), 1u);
        // Unlike the literal keywords, the token keeps type ID; only user1 becomes T_RESERVED.
        expectToken(r.tokens[0], ID, T_RESERVED, 0);
        EXPECT_EQ(r.leaves, std::vector<std::string>{k.word});
    }
}

TEST(TextKeywords, AnotherWordFailsThePredicateOnceWithItsStoredText)
{
    for (const auto &k : textKeywords()) {
        SCOPED_TRACE(k.rule);
        // XYZZY is an ID that matches no row's word, so every rule's text test fails on it.
        Outcome r = run("XYZZY", k.call);
        EXPECT_EQ(r.errors, 1u);
        ASSERT_EQ(r.reports.size(), 1u);
        EXPECT_EQ(r.reports[0].type, ANTLR3_FAILED_PREDICATE_EXCEPTION);
        // The message, its length and the rule name are all compared. The name comes from the
        // #rule text, so it must match the name the parser reports.
        EXPECT_EQ(r.reports[0].message, storedText(k));
        EXPECT_EQ(r.reports[0].message.size(), k.length);
        EXPECT_EQ(r.reports[0].ruleName, k.rule);
        // identifier still takes the ID but, with the error pending, does
        // not mark it; the error node stands in for it.
        ASSERT_EQ(r.tokens.size(), 1u);
        expectToken(r.tokens[0], ID, 0, 0);
        // One token is consumed despite the failed predicate, so the next rule starts after the
        // word.
        EXPECT_EQ(r.consumed, 1);
        ASSERT_EQ(r.leaves.size(), 1u);
        EXPECT_NE(r.leaves[0], "XYZZY");
    }
}

TEST(TextKeywords, FailedPredicateInAParseIsCountedOnceAndTheParseGoesOn)
{
    // SHOW, then a word other than ERRORS: one report, and the ID after it
    // is still taken by kERRORS's identifier.
    RuleRun r("SHOW WARNINGS");
    auto show = r.parser()->kSHOW(r.parser());
    // Called right after kSHOW on the same stream, so WARNINGS is its LT(1).
    auto errs = r.parser()->kERRORS(r.parser());
    EXPECT_EQ(r.errorCount(), 1u);
    ASSERT_EQ(r.reports().size(), 1u);
    EXPECT_EQ(r.reports()[0].ruleName, "kERRORS");
    auto t = r.tokens();
    ASSERT_EQ(t.size(), 2u);
    expectToken(t[0], ID, T_RESERVED, 0);
    // WARNINGS is taken by kERRORS but left unmarked, as in the lone failures above.
    expectToken(t[1], ID, 0, 0);
    EXPECT_EQ(RuleRun::text(show.tree), "SHOW");
    // The failed rule still returns a tree rather than null.
    EXPECT_NE(errs.tree, nullptr);
}

TEST(TextKeywords, ShowErrorsMarksBothWordsReserved)
{
    RuleRun r("SHOW ERRORS");
    r.parser()->kSHOW(r.parser());
    r.parser()->kERRORS(r.parser());
    EXPECT_EQ(r.errorCount(), 0u);
    auto t = r.tokens();
    ASSERT_EQ(t.size(), 2u);
    // Both words stay ID and gain only the T_RESERVED mark, the same marks the ShowErrors case
    // expects from a whole parse.
    for (const auto &tok : t) expectToken(tok, ID, T_RESERVED, 0);
}

TEST(TextKeywords, TheTextTestIgnoresCase)
{
    // Lower-case IDs reach the parser only with upper-cased look-ahead.
    for (const char *text : {"errors", "Errors"}) {
        Outcome r = run(text, CALL(kERRORS), true);
        EXPECT_EQ(r.errors, 0u) << text;
        ASSERT_EQ(r.tokens.size(), 1u);
        // The token keeps its input case; only the comparison ignores it.
        EXPECT_EQ(r.tokens[0].text, text);
        expectToken(r.tokens[0], ID, T_RESERVED, 0);
    }
}

TEST(TextKeywords, AQuotedWordFailsTheTextTest)
{
    Outcome r = run("\"ERRORS\"", CALL(kERRORS));
    ASSERT_EQ(r.reports.size(), 1u);
    // The report is a failed predicate rather than a mismatch: the quoted word reaches the text
    // test and does not pass it, and user1 stays unmarked.
    EXPECT_EQ(r.reports[0].type, ANTLR3_FAILED_PREDICATE_EXCEPTION);
    EXPECT_EQ(r.tokens[0].user1, 0u);
}

TEST(TextKeywords, TheWordAsALiteralTokenFailsInIdentifier)
{
    // FOUND is lexed as its literal: the text test passes, the ID match
    // does not, and the token stays as lexed.
    Outcome r = run("FOUND", CALL(kFOUND));
    EXPECT_EQ(r.errors, 1u);
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_TRUE(isMismatch(r.reports[0]));
    ASSERT_EQ(r.tokens.size(), 1u);
    // 127 is FOUND's literal type, as the NameRules word table gives it.
    expectToken(r.tokens[0], 127, 0, 0);
}

// ---------------------------------------------------------------------------
// identifier and the name rules

TEST(Identifier, MarksItsIdWithKindAndUsage)
{
    // identifier takes the kind and usage as arguments and writes them into user1 and user2 of its
    // ID.
    Outcome r = run("V", CALL(identifier, T_VARIABLE_NAME, T_DECL));
    EXPECT_EQ(r.errors, 0u);
    ASSERT_EQ(r.tokens.size(), 1u);
    expectToken(r.tokens[0], ID, T_VARIABLE_NAME, T_DECL);
    EXPECT_EQ(r.leaves, std::vector<std::string>{"V"});
}

TEST(Identifier, AKeywordIsAMismatchAndNothingIsMarked)
{
    Outcome r = run("BEGIN", CALL(identifier, T_VARIABLE_NAME, T_USE));
    EXPECT_EQ(r.errors, 1u);
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_TRUE(isMismatch(r.reports[0]));
    // 140 is BEGIN's literal type, from the k_begin row. The keyword is not an ID, so the match
    // fails and both user fields stay 0.
    expectToken(r.tokens[0], 140, 0, 0);
}

// One name rule: the kind it writes into user1 for an ID, and the literal keyword types it takes
// as a plain leaf in place of a name.
struct NameRule {
    const char *name;
    ANTLR3_UINT32 kind;
    RuleCall call;     // called with usage T_USEL, to see it passed on
    // Types from the words table that this rule accepts; every other entry in that table must be
    // rejected.
    std::vector<ANTLR3_UINT32> keywords;
};

TEST(NameRules, AcceptIdsAndTheirOwnKeywordsOnly)
{
    // The keyword literals some name rules take in the place of a name.
    const std::map<ANTLR3_UINT32, const char *> words = {
        {82, "OUT"},       {127, "FOUND"},   {128, "TIMESTAMP"}, {129, "ROWCOUNT"}, {130, "INTERVAL"},
        {131, "TYPE"},     {132, "EXECUTE"}, {133, "LANGUAGE"},  {134, "DELETE"},   {135, "RAISE"},
        {136, "OPEN"},     {137, "CALL"},    {138, "ARRAY"},
    };
    // Each rule is tried against all thirteen words, so adding a keyword to a rule or dropping one
    // from it changes an outcome here.
    const std::vector<NameRule> rules = {
        {"variable_name", T_VARIABLE_NAME, CALL(variable_name, T_USEL), {82, 127, 128, 129, 130}},
        {"variable_name_ex", T_VARIABLE_NAME, CALL(variable_name_ex, T_USEL),
         {127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137}},
        {"parameter_name", T_PARAMETER_NAME, CALL(parameter_name, T_USEL), {127, 128, 129, 130, 131}},
        {"column_name", T_COLUMN_NAME, CALL(column_name, T_USEL),
         {127, 128, 129, 130, 131, 132, 133, 134, 135}},
        {"procedure_name", T_PROCEDURE_NAME, CALL(procedure_name, T_USEL),
         {127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137}},
        {"package_name", T_PACKAGE_NAME, CALL(package_name, T_USEL), {138}},
    };
    for (const auto &rule : rules) {
        SCOPED_TRACE(rule.name);
        Outcome id = run("N", rule.call);
        EXPECT_EQ(id.errors, 0u);
        // A plain ID gets the rule's kind together with the T_USEL usage passed in, which shows
        // the usage is forwarded rather than fixed.
        expectToken(id.tokens[0], ID, rule.kind, T_USEL);

        for (const auto &[type, word] : words) {
            SCOPED_TRACE(word);
            Outcome r = run(word, rule.call);
            ASSERT_EQ(r.tokens.size(), 1u);
            // Confirms the lexer gives the word the table's type, so the acceptance check tests
            // the intended type.
            ASSERT_EQ(r.tokens[0].type, type);
            // True when the word's type is in this rule's list. OUT (82), for example, is accepted
            // only by variable_name.
            bool accepted = std::find(rule.keywords.begin(), rule.keywords.end(), type) != rule.keywords.end();
            if (accepted) {
                EXPECT_EQ(r.errors, 0u);
                // A plain leaf: its literal type, no marks.
                expectToken(r.tokens[0], type, 0, 0);
                EXPECT_EQ(r.leaves, std::vector<std::string>{word});
            } else {
                // A rejected keyword is one no-viable-alternative report, and the token is left as
                // lexed.
                EXPECT_EQ(r.errors, 1u);
                ASSERT_EQ(r.reports.size(), 1u);
                EXPECT_EQ(r.reports[0].type, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
                expectToken(r.tokens[0], type, 0, 0);
            }
        }
    }
}

// One expected token, in input order: its text, its type and both user fields.
struct Leaf {
    std::string text;
    ANTLR3_UINT32 type, user1, user2;
};

void expectMarks(const Outcome &r, const std::vector<Leaf> &want)
{
    EXPECT_EQ(r.errors, 0u);
    // Tokens are compared position by position, so want must list every token of the input in
    // order.
    ASSERT_EQ(r.tokens.size(), want.size());
    std::vector<std::string> texts;
    for (size_t i = 0; i < want.size(); i++) {
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(r.tokens[i].text, want[i].text);
        expectToken(r.tokens[i], want[i].type, want[i].user1, want[i].user2);
        texts.push_back(want[i].text);
    }
    EXPECT_EQ(r.leaves, texts);  // flat, in input order, punctuation included
}

TEST(NameRules, ExceptionName)
{
    expectMarks(run("A.B", CALL(exception_name)),
                {{"A", ID, T_PACKAGE_NAME, T_USE}, {".", DOT, 0, 0}, {"B", ID, T_EXCEPTION_NAME, T_USE}});
    // Without a dot, the lone ID is the exception name and no package is marked.
    expectMarks(run("B", CALL(exception_name)), {{"B", ID, T_EXCEPTION_NAME, T_USE}});
    // ARRAY always opens the package prefix.
    expectMarks(run("ARRAY.X", CALL(exception_name)),
                {{"ARRAY", 138, 0, 0}, {".", DOT, 0, 0}, {"X", ID, T_EXCEPTION_NAME, T_USE}});
    // In ARRAY.X, ARRAY stays its literal type 138 with no package mark, unlike A in A.B. ARRAY
    // alone lacks the dot and the name, so at least one error follows, and the first is a
    // mismatch.
    Outcome alone = run("ARRAY", CALL(exception_name));
    EXPECT_GE(alone.errors, 1u);
    ASSERT_FALSE(alone.reports.empty());
    EXPECT_TRUE(isMismatch(alone.reports[0]));
}

TEST(NameRules, CursorName)
{
    expectMarks(run("S.C", CALL(cursor_name)),
                {{"S", ID, T_SCHEMA_NAME, T_USE}, {".", DOT, 0, 0}, {"C", ID, T_CURSOR_NAME, T_USE}});
    expectMarks(run("C", CALL(cursor_name)), {{"C", ID, T_CURSOR_NAME, T_USE}});
    // Bind variables, as one token or as a colon and a name apart.
    expectMarks(run(":C", CALL(cursor_name)), {{":C", T_BINDVAR_NAME, T_BINDVAR_NAME, T_USE}});
    // With a blank between the colon and the name, the name itself is retyped T_BINDVAR_NAME and
    // marked like the one-token form, while the colon stays an unmarked COLON.
    expectMarks(run(": C", CALL(cursor_name)),
                {{":", COLON, 0, 0}, {"C", T_BINDVAR_NAME, T_BINDVAR_NAME, T_USE}});
    // A colon before a number, a lone number and a semicolon all fit no alternative: one report
    // each, and no token gets a user1 mark.
    for (const char *bad : {": 1", "1", ";"}) {
        SCOPED_TRACE(bad);
        Outcome r = run(bad, CALL(cursor_name));
        EXPECT_EQ(r.errors, 1u);
        ASSERT_EQ(r.reports.size(), 1u);
        EXPECT_EQ(r.reports[0].type, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
        for (const auto &t : r.tokens) EXPECT_EQ(t.user1, 0u);
    }
}

TEST(NameRules, QualifiedName)
{
    expectMarks(run("A.B.C", CALL(qualified_name)),
                {{"A", ID, T_UNKNOWN, T_USE}, {".", DOT, 0, 0}, {"B", ID, T_UNKNOWN, T_USE},
                 {".", DOT, 0, 0}, {"C", ID, T_UNKNOWN, T_USE}});
    // A leading colon is allowed before a single part and stays an unmarked COLON, while the part
    // after it is still T_UNKNOWN.
    expectMarks(run(": A", CALL(qualified_name)), {{":", COLON, 0, 0}, {"A", ID, T_UNKNOWN, T_USE}});
    // A dot always continues the name; a bind variable token is no name.
    for (const char *bad : {"A. 1", "A.;", ":C"}) {
        SCOPED_TRACE(bad);
        Outcome r = run(bad, CALL(qualified_name));
        EXPECT_EQ(r.errors, 1u);
        ASSERT_EQ(r.reports.size(), 1u);
        // These fail as a missed match, not as a choice with no alternative as in cursor_name.
        EXPECT_TRUE(isMismatch(r.reports[0]));
    }
}

TEST(NameRules, SchemaAndObjectAttributeNames)
{
    // Neither rule takes a usage argument; a lone ID gets the rule's fixed kind with T_USE.
    expectMarks(run("S", CALL(schema_name)), {{"S", ID, T_SCHEMA_NAME, T_USE}});
    expectMarks(run("O", CALL(object_attribute_name)), {{"O", ID, T_OBJECT_NAME, T_USE}});
}

TEST(NameRules, SpeculationMarksNothing)
{
    // The same rule run inside a predicate leaves the tokens as lexed and
    // builds no tree.
    RuleRun r("S.C");
    // backtracking above zero is the runtime's speculation state. It is set by hand just for this
    // call and reset before the checks.
    r.state()->backtracking = 1;
    auto ret = r.parser()->cursor_name(r.parser());
    r.state()->backtracking = 0;
    // Success is checked as well, so the null tree and the missing marks cannot come from a failed
    // match.
    EXPECT_FALSE(r.state()->failed);
    EXPECT_EQ(ret.tree, nullptr);
    for (const auto &t : r.tokens()) {
        EXPECT_EQ(t.user1, 0u) << t.text;
        EXPECT_EQ(t.user2, 0u) << t.text;
    }
}

// ---------------------------------------------------------------------------
// Marks after whole parses. These need the unit and statement rules, which
// the current stand-ins do not have yet; enable them once those land.

struct Mark {
    size_t index;  // among the on-channel tokens
    std::string text;
    // The type and both user fields expected on that token.
    ANTLR3_UINT32 type, user1, user2;
};

void expectParseMarks(const std::string &text, const std::vector<Mark> &want)
{
    // The whole parse must be free of errors before any mark is read.
    auto p = vostrel::parse(text);
    ASSERT_EQ(p.errors, 0u);
    std::vector<Token> seen;
    for (const auto &t : p.tokens)
        if (t.channel == 0) seen.push_back(t);
    for (const auto &m : want) {
        SCOPED_TRACE(m.text);
        // An index past the last on-channel token stops the check, because seen[m.index] would
        // read out of range.
        ASSERT_LT(m.index, seen.size());
        EXPECT_EQ(seen[m.index].text, m.text);
        expectToken(seen[m.index], m.type, m.user1, m.user2);
    }
}

// The same name gets three marks by position: T_DECL in the declaration, T_USEL as the assignment
// target and T_USE where it is read.
TEST(ParseMarks, DeclaredAssignedAndUsedVariable)
{
    // DECLARE V NUMBER ; BEGIN V := V ; END ;
    expectParseMarks("DECLARE V NUMBER; BEGIN V := V; END;",
                     {{0, "DECLARE", T_RESERVED, T_RESERVED, 0},
                      {1, "V", ID, T_VARIABLE_NAME, T_DECL},
                      {4, "BEGIN", T_RESERVED, T_RESERVED, 0},
                      {5, "V", ID, T_VARIABLE_NAME, T_USEL},
                      {7, "V", ID, T_VARIABLE_NAME, T_USE}});
}

// Index 5 is the P after END, and 8 and 9 follow the slash. SHOW and ERRORS keep type ID, while
// CREATE is retyped T_RESERVED.
TEST(ParseMarks, PackageNamesAndShowErrors)
{
    // CREATE PACKAGE P AS END P ; / SHOW ERRORS
    expectParseMarks("CREATE PACKAGE P AS END P;\n/\nSHOW ERRORS\n",
                     {{0, "CREATE", T_RESERVED, T_RESERVED, 0},
                      {2, "P", ID, T_PACKAGE_NAME, T_DECL},
                      {5, "P", ID, T_PACKAGE_NAME, T_USE},
                      {8, "SHOW", ID, T_RESERVED, 0},
                      {9, "ERRORS", ID, T_RESERVED, 0}});
}

TEST(ParseMarks, ExceptionAndCursorNamesInStatements)
{
    // BEGIN RAISE A . B ; CLOSE S . C ; END ;
    expectParseMarks("BEGIN RAISE A.B; CLOSE S.C; END;",
                     {{1, "RAISE", T_RESERVED, T_RESERVED, 0},
                      // every qualifier before the last dot is a plain leaf
                      {2, "A", ID, 0, 0},
                      {3, ".", DOT, 0, 0},
                      {4, "B", ID, T_EXCEPTION_NAME, T_USE},
                      {7, "S", ID, T_SCHEMA_NAME, T_USE},
                      {9, "C", ID, T_CURSOR_NAME, T_USE}});
}

}  // namespace
