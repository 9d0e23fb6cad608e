// Data-changing statements and the start rule: what they accept, the marks
// their words and names end with, and the errors they report and count.
// The listings of whole statements are the goldens under golden/dml.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "sql_rule_run.h"

namespace {

using vostrel::SqlRuleRun;
using vostrel::Token;

using RuleCall = std::function<pANTLR3_BASE_TREE(pOracleSQLParser)>;
#define CALL(rule, ...) [](pOracleSQLParser p) { return p->rule(p, ##__VA_ARGS__).tree; }

struct Outcome {
    std::vector<Token> tokens;  // on-channel, end of input left out
    std::vector<std::string> leaves;
    std::vector<vostrel::Report> reports;
    ANTLR3_UINT32 errors;
};

Outcome run(const std::string &text, const RuleCall &call = CALL(sql_statement))
{
    SqlRuleRun r(text);
    Outcome out;
    pANTLR3_BASE_TREE tree = call(r.parser());
    for (pANTLR3_BASE_TREE e : SqlRuleRun::elements(tree)) out.leaves.push_back(SqlRuleRun::text(e));
    out.tokens = r.tokens();
    out.reports = r.reports();
    out.errors = r.errorCount();
    return out;
}

std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

struct Mark {
    ANTLR3_UINT32 type, user1, user2;
};

// Every on-channel token with the type and marks it must end with.
void expectMarks(const Outcome &r, const std::vector<Mark> &marks)
{
    ASSERT_EQ(r.tokens.size(), marks.size());
    for (size_t i = 0; i < marks.size(); i++) {
        SCOPED_TRACE(r.tokens[i].text);
        EXPECT_EQ(r.tokens[i].type, marks[i].type);
        EXPECT_EQ(r.tokens[i].user1, marks[i].user1);
        EXPECT_EQ(r.tokens[i].user2, marks[i].user2);
    }
}

const Mark kWord{T_RESERVED, T_RESERVED, 0};
const Mark kPart{T_RESERVED, T_OPERATOR_PART, 0};
const Mark kTable{ID, T_TABLE_NAME, 0};
const Mark kSchema{ID, T_SCHEMA_NAME, 0};
const Mark kAlias{ID, T_TABLE_ALIAS, T_DECL};
Mark plain(ANTLR3_UINT32 type) { return Mark{type, 0, 0}; }

bool isMismatch(const vostrel::Report &r)
{
    return r.type == ANTLR3_RECOGNITION_EXCEPTION || r.type == ANTLR3_MISMATCHED_TOKEN_EXCEPTION ||
           r.type == ANTLR3_UNWANTED_TOKEN_EXCEPTION || r.type == ANTLR3_MISSING_TOKEN_EXCEPTION;
}

std::string storedText(const std::string &word, int blanks = 0)
{
    return " !(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, \"" + word + "\"" + std::string(blanks, ' ') +
           ")) ";
}

// The first report is the one the input causes; what the runtime's
// recovery reports after it depends on its resynchronisation.
void expectFirstReport(const Outcome &r, ANTLR3_UINT32 type)
{
    EXPECT_GE(r.errors, 1u);
    ASSERT_FALSE(r.reports.empty());
    EXPECT_EQ(r.reports[0].type, type) << r.reports[0].message;
}

void expectFirstFailedPredicate(const Outcome &r, const std::string &rule, const std::string &word, int blanks = 0)
{
    expectFirstReport(r, ANTLR3_FAILED_PREDICATE_EXCEPTION);
    if (r.reports.empty()) return;
    EXPECT_EQ(r.reports[0].ruleName, rule);
    EXPECT_EQ(r.reports[0].message, storedText(word, blanks));
}

// ---------------------------------------------------------------------------
// Start rule

TEST(StartRule, OneStatementEndsAtASemicolonOrTheEndOfInput)
{
    Outcome semi = run("DELETE FROM T;");
    EXPECT_EQ(semi.errors, 0u);
    EXPECT_EQ(semi.leaves, split("DELETE FROM T ;"));

    Outcome end = run("DELETE FROM T");
    EXPECT_EQ(end.errors, 0u);
    ASSERT_EQ(end.leaves.size(), 4u);
    EXPECT_EQ(end.leaves[2], "T");
}

TEST(StartRule, WhatFollowsTheTerminatorIsNotRead)
{
    Outcome r = run("DELETE FROM T; DELETE FROM U X");
    EXPECT_EQ(r.errors, 0u);
    EXPECT_EQ(r.leaves, split("DELETE FROM T ;"));
    // The second statement's tokens stay as the lexer made them.
    expectMarks(r, {kWord, kWord, kTable, plain(SEMI), plain(T__136), plain(T__147), plain(ID), plain(ID)});
}

TEST(StartRule, Errors)
{
    // Nothing a statement can begin with.
    for (const char *text : {"", ";", "5", "CREATE TABLE T"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text);
        EXPECT_EQ(r.errors, 1u);
        expectFirstReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    }
    // A complete statement followed by neither terminator.
    Outcome extra = run("DELETE FROM T X )");
    EXPECT_EQ(extra.errors, 1u);
    expectFirstReport(extra, ANTLR3_MISMATCHED_SET_EXCEPTION);

    // Every statement that begins with an identifier is taken as MERGE.
    Outcome commit = run("COMMIT");
    expectFirstFailedPredicate(commit, "k_merge", "MERGE");
}

// ---------------------------------------------------------------------------
// DML target

TEST(DmlTarget, NamedForms)
{
    struct Case {
        const char *text;
        std::vector<Mark> marks;
        size_t taken;  // tokens the target takes
    } cases[] = {
        {"T", {kTable}, 1},
        {"S . T", {kSchema, plain(DOT), kTable}, 3},
        {"S . T @ L", {kSchema, plain(DOT), kTable, plain(AT_SIGN), Mark{ID, T_DBLINK_NAME, 0}}, 5},
        {"ROWID", {kWord}, 1},
        // An identifier after the name is the caller's alias, also before a
        // one-column list.
        {"T X", {kTable, plain(ID)}, 1},
        {"T X ( A )", {kTable, plain(ID), plain(LPAREN), plain(ID), plain(RPAREN)}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text, CALL(dml_table_expression_clause));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves.size(), c.taken);
        expectMarks(r, c.marks);
    }
}

TEST(DmlTarget, NoFormFits)
{
    // SELECT and WITH would need parentheses; a lone name in parentheses
    // is neither query form.
    for (const char *text : {"SELECT A FROM U", "WITH", "5", "'T'", "( X )"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(dml_table_expression_clause));
        expectFirstReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
        for (const auto &t : r.tokens) EXPECT_EQ(t.user1, 0u) << t.text;
    }
}

// ---------------------------------------------------------------------------
// DELETE

TEST(Delete, WordsNamesAndTheAlias)
{
    Outcome r = run("DELETE FROM S.T@L X LOG ERRORS INTO S.E REJECT LIMIT 10;");
    EXPECT_EQ(r.errors, 0u);
    expectMarks(r, {kWord, kWord, kSchema, plain(DOT), kTable, plain(AT_SIGN), Mark{ID, T_DBLINK_NAME, 0}, kAlias,
                    kWord, kWord, kWord, kSchema, plain(DOT), kTable, kWord, kWord, plain(NUMBER), plain(SEMI)});

    Outcome noFrom = run("DELETE T");
    EXPECT_EQ(noFrom.errors, 0u);
    expectMarks(noFrom, {kWord, kTable});
}

TEST(Delete, ANameTokenAfterTheTargetIsTheAlias)
{
    // RETURN and keywords allowed as names keep their types as aliases.
    Outcome ret = run("DELETE FROM T RETURN");
    EXPECT_EQ(ret.errors, 0u);
    expectMarks(ret, {kWord, kWord, kTable, Mark{T__265, T_TABLE_ALIAS, T_DECL}});
    Outcome count = run("DELETE FROM T COUNT;");
    EXPECT_EQ(count.errors, 0u);
    expectMarks(count, {kWord, kWord, kTable, Mark{T__230, T_TABLE_ALIAS, T_DECL}, plain(SEMI)});

    // LOG right after the target is the alias; ERRORS then fails as LOG.
    Outcome log = run("DELETE FROM T LOG ERRORS");
    expectFirstFailedPredicate(log, "k_log", "LOG", 3);
    EXPECT_EQ(log.tokens.at(3).user1, static_cast<ANTLR3_UINT32>(T_TABLE_ALIAS));
}

TEST(Delete, OnlyForm)
{
    Outcome r = run("DELETE FROM ONLY (S.T) X;");
    EXPECT_EQ(r.errors, 0u);
    EXPECT_EQ(r.leaves, split("DELETE FROM ONLY ( S . T ) X ;"));
    expectMarks(r, {kWord, kWord, kWord, plain(LPAREN), kSchema, plain(DOT), kTable, plain(RPAREN), kAlias,
                    plain(SEMI)});

    // Any identifier before a parenthesis takes the ONLY form.
    Outcome f = run("DELETE FROM F ( X )");
    expectFirstFailedPredicate(f, "k_only", "ONLY");
    expectMarks(f, {kWord, kWord, plain(ID), plain(LPAREN), kTable, plain(RPAREN)});
    Outcome missing = run("DELETE ONLY ( T");
    expectFirstReport(missing, missing.reports.empty() ? 0 : missing.reports[0].type);
    EXPECT_TRUE(isMismatch(missing.reports.at(0)));
}

TEST(Delete, NoTarget)
{
    for (const char *text : {"DELETE FROM ;", "DELETE FROM T , U", "DELETE 5"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text);
        EXPECT_EQ(r.errors, 1u);
        expectFirstReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    }
}

// ---------------------------------------------------------------------------
// UPDATE

TEST(Update, SetWordKeepsItsOperatorClassAndAliasesTakeAnyName)
{
    Outcome r = run("UPDATE T WHEN SET :1 = DEFAULT, : 2 = DEFAULT;");
    EXPECT_EQ(r.errors, 0u);
    const Mark bind{BINDVAR, T_BINDVAR_NAME, 0};
    expectMarks(r, {kWord, kTable, Mark{T__280, T_TABLE_ALIAS, T_DECL}, kPart, bind, plain(EQ), kWord, plain(COMMA),
                    Mark{COLON, T_BINDVAR_NAME, 0}, Mark{NUMBER, T_BINDVAR_NAME, 0}, plain(EQ), kWord,
                    plain(SEMI)});
}

TEST(Update, Errors)
{
    struct Case {
        const char *text;
        ANTLR3_UINT32 type;
    } cases[] = {
        {"UPDATE T ;", ANTLR3_NO_VIABLE_ALT_EXCEPTION},                  // no SET, no alias
        {"UPDATE SET C = 1", ANTLR3_NO_VIABLE_ALT_EXCEPTION},            // no target
        {"UPDATE T SET 1", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        {"UPDATE T SET :1 = DEFAULT , 2", ANTLR3_NO_VIABLE_ALT_EXCEPTION},  // an assignment after the comma
        {"UPDATE T SET :1 = ;", ANTLR3_NO_VIABLE_ALT_EXCEPTION},          // no value
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text);
        EXPECT_EQ(r.errors, 1u);
        expectFirstReport(r, c.type);
    }
    // Recovery goes on after these, so only the first report is certain.
    for (const char *text : {"UPDATE T SET VALUE ( 1 ) = 2", "UPDATE T SET C 1"}) {
        SCOPED_TRACE(text);
        expectFirstReport(run(text), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    }
    Outcome only = run("UPDATE F ( T ) SET :1 = DEFAULT");
    expectFirstFailedPredicate(only, "k_only", "ONLY");
    Outcome value = run("UPDATE T SET VALU ( X ) = :1");
    expectFirstFailedPredicate(value, "k_value", "VALUE");
    Outcome noEq = run("UPDATE T SET :1 DEFAULT");
    EXPECT_TRUE(isMismatch(noEq.reports.at(0)));
}

// ---------------------------------------------------------------------------
// INSERT

TEST(Insert, SingleTableWithColumnsAliasAndErrorLogging)
{
    Outcome r = run("INSERT INTO S.T X (:1, :2) VALUES (DEFAULT, DEFAULT) LOG ERRORS INTO E REJECT LIMIT UNLIMITED;");
    EXPECT_EQ(r.errors, 0u);
    const Mark bind{BINDVAR, T_BINDVAR_NAME, 0};
    expectMarks(r, {kWord, kWord, kSchema, plain(DOT), kTable, kAlias, plain(LPAREN), bind, plain(COMMA), bind,
                    plain(RPAREN), kWord, plain(LPAREN), kWord, plain(COMMA), kWord, plain(RPAREN), kWord, kWord,
                    kWord, kTable, kWord, kWord, kWord, plain(SEMI)});
}

TEST(Insert, IdentifierOrWhenAfterTheTargetIsTheAlias)
{
    for (const auto &[text, type] : std::vector<std::pair<std::string, ANTLR3_UINT32>>{
             {"INSERT INTO T FIRST VALUES (DEFAULT)", T__238},
             {"INSERT INTO T WHEN VALUES (DEFAULT)", T__280},
             {"INSERT INTO T X VALUES (DEFAULT)", ID}}) {
        SCOPED_TRACE(text);
        Outcome r = run(text);
        EXPECT_EQ(r.errors, 0u);
        expectMarks(r, {kWord, kWord, kTable, Mark{type, T_TABLE_ALIAS, T_DECL}, kWord, plain(LPAREN), kWord,
                        plain(RPAREN)});
    }
}

TEST(Insert, Errors)
{
    struct Case {
        const char *text;
        ANTLR3_UINT32 type;
        ANTLR3_UINT32 errors = 1;
    } cases[] = {
        {"INSERT T VALUES (DEFAULT)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},          // neither INTO nor a multi-table word
        {"INSERT INTO T 5", ANTLR3_NO_VIABLE_ALT_EXCEPTION},                    // no source
        {"INSERT INTO T VALUES ( )", ANTLR3_NO_VIABLE_ALT_EXCEPTION},           // empty list
        {"INSERT INTO T VALUES (DEFAULT, )", ANTLR3_NO_VIABLE_ALT_EXCEPTION},   // trailing comma
        {"INSERT ALL ( SELECT A FROM U )", ANTLR3_NO_VIABLE_ALT_EXCEPTION},     // ALL without INTO or WHEN
        // No WHEN branch; recovery stops at the parenthesis, where the
        // source query finds no query and reports that too.
        {"INSERT FIRST INTO T VALUES (DEFAULT)", ANTLR3_EARLY_EXIT_EXCEPTION, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text);
        EXPECT_EQ(r.errors, c.errors);
        expectFirstReport(r, c.type);
    }
    Outcome noComma = run("INSERT INTO T VALUES (DEFAULT DEFAULT)");
    EXPECT_TRUE(isMismatch(noComma.reports.at(0)));
    // Any identifier after the source opens the error logging clause.
    Outcome foo = run("INSERT INTO T VALUES (DEFAULT) FOO");
    expectFirstFailedPredicate(foo, "k_log", "LOG", 3);
}

// ---------------------------------------------------------------------------
// Error logging

TEST(ErrorLogging, PartsAndWhatIsLeftToTheCaller)
{
    Outcome all = run("LOG ERRORS INTO S . E REJECT LIMIT 5", CALL(error_logging_clause));
    EXPECT_EQ(all.errors, 0u);
    EXPECT_EQ(all.leaves, split("LOG ERRORS INTO S . E REJECT LIMIT 5"));
    expectMarks(all, {kWord, kWord, kWord, kSchema, plain(DOT), kTable, kWord, kWord, plain(NUMBER)});

    // An INTO that names no table stays for the caller.
    Outcome into = run("LOG ERRORS INTO S . (", CALL(error_logging_clause));
    EXPECT_EQ(into.errors, 0u);
    EXPECT_EQ(into.leaves, split("LOG ERRORS"));
    expectMarks(into, {kWord, kWord, plain(T__160), plain(ID), plain(DOT), plain(LPAREN)});
}

TEST(ErrorLogging, Errors)
{
    Outcome all = run("LOG ERRORS REJECT LIMIT ALL", CALL(error_logging_clause));
    EXPECT_EQ(all.errors, 1u);
    expectFirstReport(all, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectFirstFailedPredicate(run("LOG ERRORS REJECT LIMIT LOTS", CALL(error_logging_clause)), "k_unlimited",
                               "UNLIMITED");
    expectFirstFailedPredicate(run("LOG ERRORS FOO", CALL(error_logging_clause)), "k_reject", "REJECT");
    expectFirstFailedPredicate(run("LOG ERR", CALL(error_logging_clause)), "k_errors", "ERRORS");
    expectFirstFailedPredicate(run("LOG ERRORS REJECT LIMT 5", CALL(error_logging_clause)), "k_limit", "LIMIT");
}

// ---------------------------------------------------------------------------
// MERGE

TEST(Merge, SourceMustBeATableOrAParenthesisedQuery)
{
    Outcome r = run("MERGE INTO T X USING SELECT A FROM U");
    expectFirstReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectMarks(r, {kWord, kWord, kTable, kAlias, kWord, plain(T__197), plain(ID), plain(T__147), plain(ID)});
}

}  // namespace
