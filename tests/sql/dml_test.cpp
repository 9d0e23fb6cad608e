// Data-changing statements and the start rule: what they accept, the marks
// their words and names end with, and the errors they report and count.
// The listings of whole statements are the goldens under golden/dml.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "growth.h"
#include "harness.h"
#include "run_tool.h"
#include "sql_rule_run.h"

namespace {

using vostrel::SqlRuleRun;
using vostrel::Token;

using RuleCall = std::function<pANTLR3_BASE_TREE(pOracleSQLParser)>;
#define CALL(rule, ...) [](pOracleSQLParser p) { return p->rule(p, ##__VA_ARGS__).tree; }

using Outcome = vostrel::RuleOutcome;

Outcome run(const std::string &text, const RuleCall &call = CALL(sql_statement))
{
    return vostrel::runRule<vostrel::SqlTraits>(text, call);
}

// The first on-channel token a rule left for its caller ("" at the end).
std::string nextAfter(const std::string &text, const RuleCall &call)
{
    SqlRuleRun r(text);
    call(r.parser());
    pANTLR3_TOKEN_STREAM ts = r.parser()->pParser->tstream;
    pANTLR3_COMMON_TOKEN next = ts->_LT(ts, 1);
    return next->getType(next) == ANTLR3_TOKEN_EOF ? "" : vostrel::tokenOf(next).text;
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

// The first report of a run at the token `at`: of type `type`, or with
// type 0 any mismatched token, expecting `expecting`; a failed predicate
// names its rule.
void expectFirstReportAt(const Outcome &r, ANTLR3_UINT32 type, const char *at, const char *rule,
                         ANTLR3_UINT32 expecting)
{
    ASSERT_FALSE(r.reports.empty());
    const auto &first = r.reports[0];
    EXPECT_EQ(first.at, at);
    if (type == 0) {
        EXPECT_TRUE(isMismatch(first)) << first.type;
        EXPECT_EQ(first.expecting, expecting);
    } else {
        EXPECT_EQ(first.type, type) << first.message;
        if (type == ANTLR3_FAILED_PREDICATE_EXCEPTION) EXPECT_EQ(first.ruleName, rule);
    }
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

// The runtime's recovery set with ';' in it, as a host parsing a script
// may install it (examples/sql_tree).
pANTLR3_BITSET (*runtimeRecoverySet)(pANTLR3_BASE_RECOGNIZER);
pANTLR3_BITSET recoverToSemicolon(pANTLR3_BASE_RECOGNIZER recognizer)
{
    pANTLR3_BITSET set = runtimeRecoverySet(recognizer);
    set->add(set, SEMI);
    return set;
}

// Where the parser stands after a statement in error: a host parsing a
// script goes on from there, or past the statement's ';'.
TEST(StartRule, WhereAStatementInErrorEnds)
{
    struct Case {
        const char *text;
        const char *next;        // the first token left ("" the end of the input)
        const char *nextWithSemi;  // the same with ';' in the recovery set
    } cases[] = {
        // An error in a statement's rule: the recovery stops at the ';'.
        {"UPDATE T SET A = WHERE B = 1; SELECT", "SELECT", "SELECT"},
        {"DELETE T WHERE; SELECT", "SELECT", "SELECT"},
        // An error in the start rule, which only the end of the input may
        // follow: nothing begins a statement there, or a clause after a
        // query does not parse, so the query ends before it.
        {"CREATE TABLE X (A NUMBER); SELECT", "", ";"},
        {"; SELECT", "", ";"},
        {"SELECT A FROM T ORDER BY; SELECT", "", ";"},
        // A statement that begins with a name is read as MERGE, on through
        // the statement after it.
        {"COMMIT; DELETE FROM T; SELECT", "SELECT", "SELECT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(nextAfter(c.text, CALL(sql_statement)), c.next);

        SqlRuleRun r(c.text);
        runtimeRecoverySet = r.parser()->pParser->rec->computeErrorRecoverySet;
        r.parser()->pParser->rec->computeErrorRecoverySet = recoverToSemicolon;
        r.parser()->sql_statement(r.parser());
        EXPECT_GE(r.errorCount(), 1u);
        pANTLR3_TOKEN_STREAM ts = r.parser()->pParser->tstream;
        pANTLR3_COMMON_TOKEN next = ts->_LT(ts, 1);
        EXPECT_EQ(next->getType(next) == ANTLR3_TOKEN_EOF ? "" : vostrel::tokenOf(next).text, c.nextWithSemi);
    }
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

// A query target is a subquery with its restriction and pivot, or the same
// restriction inside a second pair of parentheses; TABLE and THE take a
// collection.
TEST(DmlTarget, QueryAndCollectionForms)
{
    struct Case {
        const char *text;
        std::string leaves;
        const char *next;
    } cases[] = {
        {"(SELECT A FROM U) WITH READ ONLY", "( T_SELECT ) WITH READ ONLY", ""},
        {"(SELECT A FROM U) WITH CHECK OPTION", "( T_SELECT ) WITH CHECK OPTION", ""},
        {"((SELECT A FROM U) WITH READ ONLY)", "( ( T_SELECT ) WITH READ ONLY )", ""},
        // Without a restriction between them both pairs belong to the query.
        {"((SELECT A FROM U))", "( T_SUBQUERY )", ""},
        {"(SELECT A FROM U) PIVOT (SUM(A) FOR K IN (1))", "( T_SELECT ) PIVOT ( SUM ( A ) FOR K IN ( 1 ) )", ""},
        {"(SELECT A FROM U) UNPIVOT (V FOR K IN (A))", "( T_SELECT ) UNPIVOT ( V FOR K IN ( A ) )", ""},
        {"TABLE (SELECT A FROM U)", "T_TABLE_CAST", ""},
        {"THE (SELECT A FROM U) X", "T_TABLE_CAST", "X"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text, CALL(dml_table_expression_clause));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, split(c.leaves));
        EXPECT_EQ(nextAfter(c.text, CALL(dml_table_expression_clause)), c.next);
    }
    // Neither query form fits: a restriction inside the parentheses of its
    // own query, or a PIVOT word after the query that opens no clause (the
    // trial of the query form takes any PIVOT as its clause).
    for (const char *text : {"(SELECT A FROM U WITH CHECK OPTION)", "(SELECT A FROM U) PIVOT X",
                             "(SELECT A FROM U) UNPIVOT"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(dml_table_expression_clause));
        expectFirstReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
        EXPECT_EQ(r.reports.at(0).at, "(");
    }
}

// After the table name an identifier opens a partition extension only
// before FOR, or as SUBPARTITION before a parenthesised name.
TEST(DmlTarget, PartitionExtensionAfterAnIdentifier)
{
    Outcome x = run("T X FOR (1)", CALL(dml_table_expression_clause));
    expectFirstFailedPredicate(x, "k_subpartition", "SUBPARTITION");
    EXPECT_EQ(x.reports.at(0).at, "X");

    // The word is told in any case of letters.
    SqlRuleRun lower("t subpartition (p)", true);
    pANTLR3_BASE_TREE tree = lower.parser()->dml_table_expression_clause(lower.parser()).tree;
    EXPECT_EQ(lower.errorCount(), 0u);
    EXPECT_EQ(SqlRuleRun::elements(tree).size(), 5u);
    EXPECT_EQ(lower.tokens().at(1).type, static_cast<ANTLR3_UINT32>(T_RESERVED));
    EXPECT_EQ(lower.tokens().at(3).user1, static_cast<ANTLR3_UINT32>(T_UNKNOWN));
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

// Where a statement's clauses end, and what is left over.
TEST(Insert, WhereTheClausesEnd)
{
    struct Case {
        const char *text;
        ANTLR3_UINT32 type;  // of the first report; 0: a mismatched token
        const char *at;
        const char *rule;
        ANTLR3_UINT32 expecting;
    } cases[] = {
        // A parenthesis that holds no query: the subquery rule reports it.
        {"INSERT INTO T (SELECT * FROM)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "SELECT", "", 0},
        // RETURNING follows VALUES only.
        {"INSERT INTO T SELECT A FROM U RETURNING A INTO :B", ANTLR3_MISMATCHED_SET_EXCEPTION, "RETURNING", "", 0},
        // After LOG ERRORS the next INTO names the log table, and the list of
        // into-clauses ends at VALUES, where the source query is wanted.
        {"INSERT ALL INTO T1 VALUES (1) LOG ERRORS INTO T2 VALUES (2) (SELECT A FROM U)",
         ANTLR3_NO_VIABLE_ALT_EXCEPTION, "VALUES", "", 0},
        // LOG right after a bare target is its alias.
        {"INSERT ALL INTO T1 LOG ERRORS (SELECT A FROM U)", ANTLR3_FAILED_PREDICATE_EXCEPTION, "ERRORS", "k_log", 0},
        // So is WHEN: both lists end before the second condition, where ELSE
        // is wanted.
        {"INSERT ALL WHEN A > 1 THEN INTO T1 WHEN A > 0 THEN INTO T2 ELSE INTO T3 (SELECT A FROM U)", 0, "A", "",
         T__140},
        // A branch and the ELSE need an into-clause each.
        {"INSERT ALL WHEN A > 1 THEN VALUES (1) ELSE INTO T3 (SELECT A FROM U)", ANTLR3_EARLY_EXIT_EXCEPTION,
         "VALUES", "", 0},
        {"INSERT ALL WHEN A > 1 THEN INTO T1 VALUES (1) ELSE (SELECT A FROM U)", ANTLR3_EARLY_EXIT_EXCEPTION, "(",
         "", 0},
        // An identifier or RETURN after a DELETE target is its alias.
        {"DELETE FROM T RETURN A INTO B", ANTLR3_FAILED_PREDICATE_EXCEPTION, "A", "k_log", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        expectFirstReportAt(run(c.text), c.type, c.at, c.rule, c.expecting);
    }
    // With an alias, a column list or VALUES between them, both parse.
    for (const char *text : {"INSERT ALL WHEN A > 1 THEN INTO T1 X WHEN A > 0 THEN INTO T2 ELSE INTO T3 (SELECT A FROM U)",
                             "INSERT ALL INTO T1 X LOG ERRORS INTO T2 (SELECT A FROM U)",
                             "INSERT ALL INTO T1 VALUES (1) LOG ERRORS INTO E INTO T2 VALUES (2) (SELECT A FROM U)"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(run(text).errors, 0u);
    }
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

// A parenthesis after ERRORS opens a tag only before a token a simple
// value can begin with; any other is left to the caller.
TEST(ErrorLogging, TagOnlyBeforeAValueStart)
{
    for (const char *tag : {"1", "'load'", "q'[x]'", "X", "T . C", ":B", ": 1", "TRUE", "NULL", "SYSDATE"}) {
        std::string text = std::string("LOG ERRORS ( ") + tag + " ) REJECT LIMIT 1";
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(error_logging_clause));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, split(text));
    }
    for (const char *text : {"LOG ERRORS ( SELECT 1 FROM DUAL )", "LOG ERRORS ( - 1 )", "LOG ERRORS ( ( 1 ) )"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(error_logging_clause));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, split("LOG ERRORS"));
        EXPECT_EQ(nextAfter(text, CALL(error_logging_clause)), "(");
    }
    // At statement level the parenthesis is then what follows the statement.
    Outcome statement = run("DELETE FROM T X LOG ERRORS (SELECT 1 FROM DUAL)");
    EXPECT_EQ(statement.errors, 1u);
    expectFirstReport(statement, ANTLR3_MISMATCHED_SET_EXCEPTION);
    EXPECT_EQ(statement.reports.at(0).at, "(");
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

// Values and RETURNING lists take whole expressions; DEFAULT is a word of
// its own.
TEST(Insert, ValuesAndReturningListsHoldExpressions)
{
    Outcome values = run("INSERT INTO T VALUES (1 + 2, 'x' || Y, DEFAULT, -A, (SELECT B FROM U), :V)");
    EXPECT_EQ(values.errors, 0u);
    EXPECT_EQ(values.leaves, split("INSERT INTO T VALUES ( 1 + 2 , 'x' || Y , DEFAULT , - A , ( T_SELECT ) , :V ) <EOF>"));
    for (const auto &t : values.tokens) {
        if (t.text == "DEFAULT") EXPECT_EQ(t.type, static_cast<ANTLR3_UINT32>(T_RESERVED));
        if (t.text == "Y" || t.text == "A") EXPECT_EQ(t.user1, static_cast<ANTLR3_UINT32>(T_COLUMN_NAME)) << t.text;
        if (t.text == ":V") EXPECT_EQ(t.user1, static_cast<ANTLR3_UINT32>(T_BINDVAR_NAME));
    }

    Outcome returning = run("DELETE FROM T RETURNING A + 1, F(B), :C INTO :X, Y");
    EXPECT_EQ(returning.errors, 0u);
    EXPECT_EQ(returning.leaves, split("DELETE FROM T RETURNING A + 1 , F ( B ) , :C INTO :X , Y <EOF>"));
    const auto &tokens = returning.tokens;
    ASSERT_EQ(tokens.size(), 18u);
    EXPECT_EQ(tokens[3].type, static_cast<ANTLR3_UINT32>(T_RESERVED));   // RETURNING
    EXPECT_EQ(tokens[4].user1, static_cast<ANTLR3_UINT32>(T_COLUMN_NAME));  // A
    EXPECT_EQ(tokens[14].type, static_cast<ANTLR3_UINT32>(T_RESERVED));  // INTO
    EXPECT_EQ(tokens[15].user1, static_cast<ANTLR3_UINT32>(T_BINDVAR_NAME));  // :X
    EXPECT_EQ(tokens[15].type, static_cast<ANTLR3_UINT32>(BINDVAR));
    EXPECT_EQ(tokens[17].type, static_cast<ANTLR3_UINT32>(ID));  // Y
    EXPECT_EQ(tokens[17].user1, static_cast<ANTLR3_UINT32>(T_UNKNOWN));
    EXPECT_EQ(tokens[17].user2, 0u);

    // RETURN serves as RETURNING after the SET clause.
    Outcome ret = run("UPDATE T SET A = 1 RETURN A INTO :X");
    EXPECT_EQ(ret.errors, 0u);
    EXPECT_EQ(ret.tokens.at(6).text, "RETURN");
    EXPECT_EQ(ret.tokens.at(6).type, static_cast<ANTLR3_UINT32>(T_RESERVED));
    EXPECT_EQ(ret.tokens.at(6).user1, static_cast<ANTLR3_UINT32>(T_RESERVED));

    // A value not followed by a comma or the closing parenthesis, and a
    // RETURNING list without its INTO.
    Outcome two = run("INSERT INTO T VALUES (1 2)");
    ASSERT_FALSE(two.reports.empty());
    EXPECT_TRUE(isMismatch(two.reports[0]));
    EXPECT_EQ(two.reports[0].at, "2");
    EXPECT_EQ(two.reports[0].expecting, static_cast<ANTLR3_UINT32>(RPAREN));
    Outcome noInto = run("DELETE FROM T RETURNING A");
    ASSERT_FALSE(noInto.reports.empty());
    EXPECT_TRUE(isMismatch(noInto.reports[0]));
    EXPECT_EQ(noInto.reports[0].at, "<EOF>");
    EXPECT_EQ(noInto.reports[0].expecting, static_cast<ANTLR3_UINT32>(T__160));
}

// After SET VALUE ( alias ) = a parenthesis is read as an expression first,
// after column = as a query first: only the other reading is tried when
// the first does not parse.
TEST(Update, ParenthesisedValues)
{
    struct Case {
        const char *text;
        std::string leaves;
    } clean[] = {
        {"UPDATE T SET VALUE (X) = (1 + 2) * 3", "UPDATE T SET VALUE ( X ) = ( 1 + 2 ) * 3 <EOF>"},
        {"UPDATE T SET VALUE (X) = (SELECT A FROM U) + 1", "UPDATE T SET VALUE ( X ) = ( T_SELECT ) + 1 <EOF>"},
        {"UPDATE T SET VALUE (X) = -1", "UPDATE T SET VALUE ( X ) = - 1 <EOF>"},
        {"UPDATE T SET C = (1) + 2", "UPDATE T SET C = ( 1 ) + 2 <EOF>"},
        {"UPDATE T SET C = (SELECT A FROM U)", "UPDATE T SET C = ( T_SELECT ) <EOF>"},
        {"UPDATE T SET C (+) = 1", "UPDATE T SET C ( + ) = 1 <EOF>"},
    };
    for (const auto &c : clean) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text);
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, split(c.leaves));
    }
    // The query is taken, and the operator after it is left over.
    Outcome query = run("UPDATE T SET C = (SELECT A FROM U) + 1");
    EXPECT_EQ(query.errors, 1u);
    expectFirstReport(query, ANTLR3_MISMATCHED_SET_EXCEPTION);
    EXPECT_EQ(query.reports.at(0).at, "+");
    // The VALUE form has no DEFAULT.
    Outcome deflt = run("UPDATE T SET VALUE (X) = DEFAULT");
    expectFirstReport(deflt, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    EXPECT_EQ(deflt.reports.at(0).at, "DEFAULT");
}

// ---------------------------------------------------------------------------
// MERGE

TEST(Merge, WordsNamesAndAliases)
{
    Outcome r = run("MERGE INTO S.T X USING U Y ON (X.A = Y.A) WHEN NOT MATCHED THEN INSERT (A) VALUES (1) "
                    "WHEN MATCHED THEN UPDATE SET X.B = DEFAULT;");
    EXPECT_EQ(r.errors, 0u);
    const Mark use{ID, T_TABLE_ALIAS, T_USE};
    const Mark col{ID, T_COLUMN_NAME, 0};
    expectMarks(r, {kWord, kWord, kSchema, plain(DOT), kTable, kAlias, kWord, kTable, kAlias, kWord, plain(LPAREN),
                    use, plain(DOT), col, plain(EQ), use, plain(DOT), col, plain(RPAREN), kWord, kPart, kWord, kWord,
                    kWord, plain(LPAREN), col, plain(RPAREN), kWord, plain(LPAREN), plain(NUMBER), plain(RPAREN),
                    kWord, kWord, kWord, kWord, kPart, use, plain(DOT), col, plain(EQ), kWord, plain(SEMI)});

    // Any name token after the target is its alias, WHEN included.
    Outcome when = run("MERGE INTO T WHEN USING S.U V ON (1 = 1)");
    EXPECT_EQ(when.errors, 0u);
    expectMarks(when, {kWord, kWord, kTable, Mark{T__280, T_TABLE_ALIAS, T_DECL}, kWord, kSchema, plain(DOT), kTable,
                       kAlias, kWord, plain(LPAREN), plain(NUMBER), plain(EQ), plain(NUMBER), plain(RPAREN)});
}

TEST(Merge, Errors)
{
    const std::string head = "MERGE INTO T USING U ON (A = 1) ";
    struct Case {
        std::string text;
        ANTLR3_UINT32 type;  // of the first report; 0: a mismatched token
        const char *at;
        const char *rule;         // of a failed predicate
        ANTLR3_UINT32 expecting;  // of a mismatched token
    } cases[] = {
        // Values that begin with neither DEFAULT nor a value start.
        {head + "WHEN MATCHED THEN UPDATE SET B = *", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "*", "", 0},
        {head + "WHEN MATCHED THEN UPDATE SET B = 1, C = SELECT", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "SELECT", "", 0},
        {head + "WHEN NOT MATCHED THEN INSERT VALUES (SELECT 1 FROM DUAL)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "SELECT",
         "", 0},
        {head + "WHEN NOT MATCHED THEN INSERT VALUES (1, *)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "*", "", 0},
        // The tokens the rules match themselves.
        {head + "WHEN NOT MATCHED THEN INSERT VALUES 1", 0, "1", "", LPAREN},
        {"MERGE INTO T USING U ON A = 1", 0, "A", "", LPAREN},
        {head + "WHEN MATCHED THEN UPDATE SET B + 1", 0, "+", "", EQ},
        // A SET column is a column reference, which a number cannot follow.
        {head + "WHEN MATCHED THEN UPDATE SET B 1", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "B", "", 0},
        // A second WHEN NOT MATCHED is read as the update clause, whose
        // MATCHED meets NOT; the runtime's recovery reports the word as one
        // too many before the identifier it wants.
        {head + "WHEN NOT MATCHED THEN INSERT VALUES (1) WHEN NOT MATCHED THEN INSERT VALUES (2)", 0, "NOT", "", ID},
        // An identifier after the statement's last clause opens error logging.
        {head + "FOO", ANTLR3_FAILED_PREDICATE_EXCEPTION, "FOO", "k_log", 0},
        // Any other statement that begins with an identifier.
        {"UPSERT INTO T USING U ON (A = 1)", ANTLR3_FAILED_PREDICATE_EXCEPTION, "UPSERT", "k_merge", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        expectFirstReportAt(run(c.text), c.type, c.at, c.rule, c.expecting);
    }
    // A WHEN that opens neither clause is left to the start rule.
    Outcome when = run(head + "WHEN X");
    EXPECT_EQ(when.errors, 1u);
    expectFirstReport(when, ANTLR3_MISMATCHED_SET_EXCEPTION);
    EXPECT_EQ(when.reports.at(0).at, "WHEN");
    for (const auto &t : when.tokens) {
        if (t.text == "WHEN") EXPECT_EQ(t.type, static_cast<ANTLR3_UINT32>(T__280));
    }
}

// The error goldens count errors only; here each is checked for the error
// its name stands for, and where it is raised.
TEST(ErrorGoldens, FailForTheReasonTheirNamesSay)
{
    struct Case {
        const char *name;
        ANTLR3_UINT32 type;  // of the first report; 0: a mismatched token
        const char *at;
        const char *rule;           // of a failed predicate
        ANTLR3_UINT32 expecting;    // of a mismatched token
        ANTLR3_UINT32 errors;       // 0 where recovery makes the count uncertain
    } cases[] = {
        {"err_commit", ANTLR3_FAILED_PREDICATE_EXCEPTION, "COMMIT", "k_merge", 0, 1},
        {"err_delete_from_list", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "T", "", 0, 1},
        {"err_insert_all_unparenthesised_source", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "SELECT", "", 0, 1},
        {"err_insert_first_no_when", ANTLR3_EARLY_EXIT_EXCEPTION, "INTO", "", 0, 0},
        {"err_insert_select_log_errors_after_unaliased_table", ANTLR3_FAILED_PREDICATE_EXCEPTION, "ERRORS", "k_log",
         0, 0},
        {"err_insert_when_without_else", 0, "(", "", T__140, 1},
        {"err_merge_delete_without_where", 0, ";", "", T__224, 1},
        {"err_merge_two_matched", 0, "MATCHED", "", T__172, 0},
        {"err_returning_into_number", ANTLR3_NO_VIABLE_ALT_EXCEPTION, "5", "", 0, 1},
    };
    const std::filesystem::path dir = std::filesystem::path(VOSTREL_TEST_DATA) / "sql" / "golden" / "dml";
    size_t errGoldens = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir)) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() == ".sql" && stem.rfind("err_", 0) == 0) errGoldens++;
    }
    EXPECT_EQ(errGoldens, std::size(cases));  // a new error golden belongs here too
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto text = vostrel::readFile((dir / (std::string(c.name) + ".sql")).string());
        ASSERT_TRUE(text.has_value());
        Outcome r = run(*text);
        expectFirstReportAt(r, c.type, c.at, c.rule, c.expecting);
        if (c.errors != 0) EXPECT_EQ(r.errors, c.errors);
    }
}

TEST(Merge, SourceMustBeATableOrAParenthesisedQuery)
{
    Outcome r = run("MERGE INTO T X USING SELECT A FROM U");
    expectFirstReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectMarks(r, {kWord, kWord, kTable, kAlias, kWord, plain(T__197), plain(ID), plain(T__147), plain(ID)});
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// A value, target or source in k parentheses is tried as a query and as an
// expression at every level; failed attempts are answered from the rule
// memo, so the work (stream marks) grows linearly with k, also when a late
// error makes every attempt fail.

using vostrel::repeat;

const vostrel::NestingShape kShapes[] = {
    {"SetColumn", [](int d) { return "UPDATE T SET C = " + repeat("(", d) + "1" + repeat(")", d); }, true},
    {"SetColumnErrorInside", [](int d) { return "UPDATE T SET C = " + repeat("(", d) + "1 +" + repeat(")", d); }, false},
    {"SetValue", [](int d) { return "UPDATE T SET VALUE (X) = " + repeat("(", d) + "SELECT 1 FROM DUAL" + repeat(")", d); },
     true},
    {"SetValueErrorInside",
     [](int d) { return "UPDATE T SET VALUE (X) = " + repeat("(", d) + "SELECT 1 FROM" + repeat(")", d); }, false},
    {"DeleteTarget", [](int d) { return "DELETE FROM " + repeat("(", d) + "SELECT 1 FROM DUAL" + repeat(")", d); }, true},
    {"DeleteTargetErrorAfter",
     [](int d) { return "DELETE FROM " + repeat("(", d) + "SELECT 1 FROM DUAL" + repeat(")", d) + " WITH"; }, false},
    {"InsertSource", [](int d) { return "INSERT INTO T " + repeat("(", d) + "SELECT 1 FROM DUAL" + repeat(")", d); }, true},
    {"InsertSourceErrorInside",
     [](int d) { return "INSERT INTO T " + repeat("(", d) + "SELECT 1 FROM" + repeat(")", d); }, false},
    {"MergeSource",
     [](int d) { return "MERGE INTO T USING " + repeat("(", d) + "SELECT 1 FROM DUAL" + repeat(")", d) + " ON (1 = 1)"; },
     true},
    {"MergeCondition",
     [](int d) { return "MERGE INTO T USING U ON (" + repeat("(", d) + "A = 1" + repeat(")", d) + ")"; }, true},
};

class DmlNestingDepth : public testing::TestWithParam<vostrel::NestingShape> {};

TEST_P(DmlNestingDepth, WorkGrowsLinearly)
{
    vostrel::expectLinearMarks(GetParam(), {10, 20, 40, 80}, vostrel::sql::parse);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DmlNestingDepth, testing::ValuesIn(kShapes), vostrel::shapeName);

}  // namespace
