// The FROM clause: table reference lists, what a table reference names,
// joins, flashback and sample clauses and table collections. Trees are
// written as s-expressions (query_support.h); whole statements' listings
// are the goldens under golden/from.
#include "query_support.h"

namespace {

using namespace query_support;

struct Case {
    const char *text;
    std::string tree;  // the rule's tree
    const char *next;  // the first token left unread ("" at the end)
};

void expectCases(const RuleCall &call, std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text, call);
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.tree, c.tree);
        EXPECT_EQ(r.next, c.next);
    }
}

// ---------------------------------------------------------------------------
// FROM list and table references

TEST(TableReferenceList, ItemsAreJoinsWhenTheyParseAsJoins)
{
    expectCases(CALL(table_reference_list),
                {
                    {"EMP", "EMP", ""},
                    {"EMP E, DEPT D", "EMP E , DEPT D", ""},
                    {"EMP E CROSS JOIN DEPT D, BONUS", "EMP E CROSS JOIN DEPT D , BONUS", ""},
                    // A comma that no complete item follows stays for the caller.
                    {"EMP, WHERE", "EMP", ","},
                    {"EMP E, DEPT D, 5", "EMP E , DEPT D", ","},
                    // A subquery with no join after it is a table reference.
                    {"(SELECT * FROM DUAL) V", "( (T_SELECT SELECT (T_COLUMN_LIST (T_SELECT_COLUMN *)) (T_FROM FROM DUAL)) ) V",
                     ""},
                });
}

TEST(TableReferenceList, MarksTablesAndDeclaredAliases)
{
    Outcome r = run("EMP E, S.DEPT D", CALL(table_reference_list));
    EXPECT_EQ(r.errors, 0u);
    expectMark(r, "EMP", kTable);
    expectMark(r, "E", kAliasDecl);
    expectMark(r, "S", kSchema);
    expectMark(r, "DEPT", kTable);
    expectMark(r, "D", kAliasDecl);

    // A keyword token taken as an alias keeps its type; ROWID becomes a
    // reserved word with no marks.
    Outcome kw = run("EMP CUBE, DEPT ROWID", CALL(table_reference_list));
    EXPECT_EQ(kw.errors, 0u);
    expectMark(kw, "CUBE", Mark{T__231, T_TABLE_ALIAS, T_DECL});
    expectMark(kw, "ROWID", kWord);
}

TEST(TableReferenceList, AnItemMustBeginLikeOne)
{
    expectOneError(run("42", CALL(table_reference_list)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectOneError(run("42", CALL(table_reference)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

TEST(TableReference, OnlyFormFlashbackAndAlias)
{
    expectCases(CALL(table_reference),
                {
                    {"ONLY (EMP) E", "ONLY ( EMP ) E", ""},
                    // Without the parenthesis ONLY is a table's name.
                    {"ONLY E", "ONLY E", ""},
                    // No AS before a table alias.
                    {"EMP AS E", "EMP", "AS"},
                    // INNER, CROSS and NATURAL after an unaliased table are its alias.
                    {"EMP INNER JOIN", "EMP INNER", "JOIN"},
                    {"EMP NATURAL JOIN", "EMP NATURAL", "JOIN"},
                    // PIVOT that begins no pivot clause is an alias too.
                    {"EMP PIVOT X", "EMP PIVOT", "X"},
                    {"EMP UNPIVOT", "EMP UNPIVOT", ""},
                });
    Outcome only = run("ONLY (EMP) E", CALL(table_reference));
    expectMark(only, "ONLY", kWord);
    expectMark(only, "EMP", kTable);
    expectMark(only, "E", kAliasDecl);

    Outcome inner = run("EMP INNER JOIN DEPT D", CALL(table_reference_list));
    EXPECT_EQ(inner.errors, 0u);
    EXPECT_EQ(inner.tree, "EMP INNER JOIN DEPT D");
    expectMark(inner, "INNER", kAliasDecl);
    expectMark(inner, "JOIN", kWord);
}

// ---------------------------------------------------------------------------
// Query table expressions

TEST(QueryTableExpression, NamedTables)
{
    expectCases(CALL(query_table_expression),
                {
                    {"APP.EMP@REMOTE", "APP . EMP @ REMOTE", ""},
                    {"EMP PARTITION (P1)", "EMP PARTITION ( P1 )", ""},
                    {"EMP PARTITION FOR (1, X)", "EMP PARTITION FOR ( 1 , X )", ""},
                    {"EMP SUBPARTITION (SP1)", "EMP SUBPARTITION ( SP1 )", ""},
                    {"EMP SUBPARTITION FOR (1)", "EMP SUBPARTITION FOR ( 1 )", ""},
                    {"EMP SAMPLE (10)", "EMP SAMPLE ( 10 )", ""},
                    {"EMP SAMPLE BLOCK (10) SEED (1)", "EMP SAMPLE BLOCK ( 10 ) SEED ( 1 )", ""},
                    {"EMP SAMPLE (:B1, 20)", "EMP SAMPLE ( :B1 , 20 )", ""},
                    {"EMP PARTITION (P1) SAMPLE (5)", "EMP PARTITION ( P1 ) SAMPLE ( 5 )", ""},
                    // An alias before SAMPLE: no sample clause.
                    {"EMP E SAMPLE (10)", "EMP", "E"},
                    // An identifier that is no partition word, before ( ID ).
                    {"EMP X (Y)", "EMP", "X"},
                });
    Outcome r = run("APP.EMP@REMOTE PARTITION (P1)", CALL(query_table_expression));
    expectMark(r, "APP", kSchema);
    expectMark(r, "EMP", kTable);
    expectMark(r, "REMOTE", Mark{ID, T_DBLINK_NAME, 0});
    Outcome p = run("EMP PARTITION (P1)", CALL(query_table_expression));
    expectMark(p, "PARTITION", kWord);
    expectMark(p, "P1", kUnknown);
}

TEST(QueryTableExpression, PartitionAndSampleTakenOnTheirShapeReportTheirErrors)
{
    // An identifier before FOR ( opens a partition extension: it must be
    // SUBPARTITION.
    Outcome sub = run("EMP X FOR (1)", CALL(query_table_expression));
    expectFailedPredicate(sub, "SUBPARTITION");
    // A number after the parenthesis is no partition name but the shape of
    // a sample clause, whose word must be SAMPLE.
    Outcome sample = run("EMP SUBPARTITION (1)", CALL(query_table_expression));
    expectFailedPredicate(sample, "SAMPLE");
    expectOneError(run("EMP PARTITION FOR ('A')", CALL(query_table_expression)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

const std::string kSelectStarFromEmp = "(T_SELECT SELECT (T_COLUMN_LIST (T_SELECT_COLUMN *)) (T_FROM FROM EMP))";

TEST(QueryTableExpression, SubqueriesAndTheirRestrictions)
{
    struct {
        const char *text;
        std::string tree;
        const char *next;
    } cases[] = {
        {"(SELECT * FROM EMP) WITH READ ONLY", "( " + kSelectStarFromEmp + " ) WITH READ ONLY", ""},
        {"((SELECT * FROM EMP) WITH CHECK OPTION CONSTRAINT C1)",
         "( ( " + kSelectStarFromEmp + " ) WITH CHECK OPTION CONSTRAINT C1 )", ""},
        // No constraint after READ ONLY: CONSTRAINT is left over (a table
        // reference takes it as its alias).
        {"(SELECT * FROM EMP) WITH READ ONLY CONSTRAINT C1", "( " + kSelectStarFromEmp + " ) WITH READ ONLY",
         "CONSTRAINT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text, CALL(query_table_expression));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.tree, c.tree);
        EXPECT_EQ(r.next, c.next);
    }
    Outcome check = run("((SELECT * FROM EMP) WITH CHECK OPTION CONSTRAINT C1)", CALL(query_table_expression));
    expectMark(check, "CONSTRAINT", kWord);
    expectMark(check, "C1", kUnknown);
    Outcome alias = run("(SELECT * FROM EMP) WITH READ ONLY CONSTRAINT C1", CALL(table_reference));
    EXPECT_EQ(alias.errors, 0u);
    expectMark(alias, "CONSTRAINT", Mark{ID, T_TABLE_ALIAS, T_DECL});
    EXPECT_EQ(alias.next, "C1");
}

TEST(QueryTableExpression, AParenthesisThatHoldsNoQueryFormIsRefused)
{
    // The subquery form is tried with what follows the subquery taken on
    // its first word, so a malformed restriction makes it fail too.
    for (const char *text : {"(SELECT * FROM EMP WITH READ ONLY)", "(EMP)", "(SELECT * FROM EMP) WITH READ"}) {
        SCOPED_TRACE(text);
        expectOneError(run(text, CALL(query_table_expression)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    }
}

// ---------------------------------------------------------------------------
// Joins

TEST(Joins, FormsWithoutConditions)
{
    expectCases(CALL(join_clause),
                {
                    {"EMP E JOIN DEPT D", "EMP E JOIN DEPT D", ""},
                    {"EMP E CROSS JOIN DEPT D", "EMP E CROSS JOIN DEPT D", ""},
                    {"EMP E NATURAL JOIN DEPT D", "EMP E NATURAL JOIN DEPT D", ""},
                    {"EMP E NATURAL INNER JOIN DEPT D", "EMP E NATURAL INNER JOIN DEPT D", ""},
                    {"EMP E NATURAL LEFT OUTER JOIN DEPT D", "EMP E NATURAL LEFT OUTER JOIN DEPT D", ""},
                    {"EMP E FULL OUTER JOIN DEPT D", "EMP E FULL OUTER JOIN DEPT D", ""},
                    {"EMP E RIGHT JOIN DEPT D", "EMP E RIGHT JOIN DEPT D", ""},
                    {"EMP E INNER JOIN DEPT D CROSS JOIN B", "EMP E INNER JOIN DEPT D CROSS JOIN B", ""},
                    // CROSS and NATURAL joins take no condition.
                    {"EMP E CROSS JOIN DEPT D ON", "EMP E CROSS JOIN DEPT D", "ON"},
                    // A parenthesised join alone, and as the first operand.
                    {"(EMP E CROSS JOIN DEPT D)", "( EMP E CROSS JOIN DEPT D )", ""},
                    {"(EMP E CROSS JOIN DEPT D) JOIN B", "( EMP E CROSS JOIN DEPT D ) JOIN B", ""},
                    // A subquery is not a join: it is the operand's table reference.
                    {"(SELECT * FROM EMP) V CROSS JOIN DEPT D", "( " + kSelectStarFromEmp + " ) V CROSS JOIN DEPT D", ""},
                    // A join that does not parse is left to the caller.
                    {"EMP E CROSS JOIN DEPT D LEFT JOIN", "EMP E CROSS JOIN DEPT D", "LEFT"},
                });
    Outcome r = run("EMP E NATURAL INNER JOIN DEPT D", CALL(join_clause));
    for (const char *word : {"NATURAL", "INNER", "JOIN"}) expectMark(r, word, kWord);
    expectMark(r, "D", kAliasDecl);
    Outcome o = run("EMP E FULL OUTER JOIN DEPT D", CALL(join_clause));
    for (const char *word : {"FULL", "OUTER", "JOIN"}) expectMark(o, word, kWord);
}

TEST(Joins, ErrorsWhenEnteredWithoutATrial)
{
    // An operand and no join.
    expectOneError(run("EMP E WHERE", CALL(join_clause)), ANTLR3_EARLY_EXIT_EXCEPTION);
    // INNER, CROSS and NATURAL are the only words before JOIN.
    expectOneError(run("OUTER JOIN T", CALL(inner_cross_join_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectOneError(run("X JOIN T", CALL(inner_cross_join_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectFailedPredicate(run("NATURAL X JOIN T", CALL(inner_cross_join_clause)), "INNER");
    expectFailedPredicate(run("X LEFT JOIN T", CALL(outer_join_clause)), "NATURAL");
    expectOneError(run("ON T", CALL(outer_join_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

std::string cond(const std::string &comparison)
{
    return "(T_COND_OR_SEQ (T_COND_AND_SEQ (T_OPERATOR_BINARY " + comparison + ")))";
}

TEST(Joins, Conditions)
{
    expectCases(CALL(table_reference_list),
                {
                    {"EMP E JOIN DEPT D ON E.DEPTNO = D.DEPTNO",
                     "EMP E JOIN DEPT D ON " + cond("E . DEPTNO = D . DEPTNO"), ""},
                    {"EMP E INNER JOIN DEPT D USING (DEPTNO, LOC)", "EMP E INNER JOIN DEPT D USING ( DEPTNO , LOC )", ""},
                    // Any number of ON and USING parts belong to one inner join.
                    {"EMP E JOIN DEPT D ON E.A = D.A USING (B) ON E.C = D.C",
                     "EMP E JOIN DEPT D ON " + cond("E . A = D . A") + " USING ( B ) ON " + cond("E . C = D . C"), ""},
                    {"EMP E JOIN DEPT D ON E.A = D.A JOIN BONUS B ON E.B = B.B",
                     "EMP E JOIN DEPT D ON " + cond("E . A = D . A") + " JOIN BONUS B ON " + cond("E . B = B . B"), ""},
                    // An outer join takes at most one.
                    {"EMP E LEFT JOIN DEPT D ON E.X = D.X ON E.Y = D.Y", "EMP E LEFT JOIN DEPT D ON " + cond("E . X = D . X"),
                     "ON"},
                    {"EMP E PARTITION BY (E.REGION) RIGHT OUTER JOIN DEPT D ON E.X = D.X",
                     "EMP E PARTITION BY ( E . REGION ) RIGHT OUTER JOIN DEPT D ON " + cond("E . X = D . X"), ""},
                    {"EMP E LEFT JOIN DEPT D PARTITION BY D.REGION ON E.X = D.X",
                     "EMP E LEFT JOIN DEPT D PARTITION BY D . REGION ON " + cond("E . X = D . X"), ""},
                    {"(EMP E JOIN DEPT D ON E.X = D.X) JOIN BONUS B ON E.Y = B.Y",
                     "( EMP E JOIN DEPT D ON " + cond("E . X = D . X") + " ) JOIN BONUS B ON " + cond("E . Y = B . Y"), ""},
                    // A condition that does not parse is left: the inner join
                    // ends before it...
                    {"EMP E JOIN DEPT D ON E.X = (", "EMP E JOIN DEPT D", "ON"},
                    // ...while an INNER join, tried whole, is not taken at all.
                    {"EMP E INNER JOIN DEPT D ON E.X = (", "EMP E", "INNER"},
                });
    Outcome r = run("EMP E INNER JOIN DEPT D USING (DEPTNO)", CALL(table_reference_list));
    for (const char *word : {"INNER", "JOIN", "USING"}) expectMark(r, word, kWord);
    expectMark(r, "DEPTNO", kColumn);
}

TEST(Joins, WhatAJoinLeavesIsReportedOnceByTheStatement)
{
    for (const char *text : {"SELECT * FROM EMP E CROSS JOIN DEPT D ON E.X = D.X",
                             "SELECT * FROM EMP E JOIN DEPT D ON E.X = (", "SELECT * FROM EMP E LEFT JOIN",
                             "SELECT * FROM EMP E JOIN DEPT D USING (A,)"}) {
        SCOPED_TRACE(text);
        expectOneError(run(text), ANTLR3_MISMATCHED_SET_EXCEPTION);
    }
    // Without a condition a join is complete.
    EXPECT_EQ(run("SELECT * FROM EMP E JOIN DEPT D").errors, 0u);
    EXPECT_EQ(run("SELECT * FROM EMP E FULL OUTER JOIN DEPT D").errors, 0u);
}

// ---------------------------------------------------------------------------
// Flashback and sample clauses

TEST(Flashback, Forms)
{
    expectCases(CALL(table_reference),
                {
                    {"EMP AS OF SCN 1000 E", "EMP AS OF SCN 1000 E", ""},
                    {"EMP AS OF TIMESTAMP SYSDATE - 1", "EMP AS OF TIMESTAMP SYSDATE - 1", ""},
                    {"EMP VERSIONS BETWEEN SCN 100 AND 200 AS OF SCN 300",
                     "EMP VERSIONS BETWEEN SCN 100 AND 200 AS OF SCN 300", ""},
                    {"EMP VERSIONS BETWEEN TIMESTAMP MINVALUE AND MAXVALUE AS OF TIMESTAMP SYSDATE",
                     "EMP VERSIONS BETWEEN TIMESTAMP MINVALUE AND MAXVALUE AS OF TIMESTAMP SYSDATE", ""},
                });
    Outcome r = run("EMP VERSIONS BETWEEN SCN MINVALUE AND 2 AS OF SCN 3 E", CALL(table_reference));
    for (const char *word : {"VERSIONS", "SCN", "AND", "AS"}) expectMark(r, word, kWord);
    expectMark(r, "BETWEEN", kBinary);
    expectMark(r, "OF", kPart);
    expectMark(r, "E", kAliasDecl);
    // MINVALUE reads as a name, not as a keyword.
    EXPECT_EQ(markOf(r, "MINVALUE").type, static_cast<ANTLR3_UINT32>(ID));
}

TEST(Flashback, KindErrors)
{
    expectOneError(run("AS OF 5", CALL(flashback_query_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectFailedPredicate(run("AS OF XSCN 5", CALL(flashback_query_clause)), "SCN");
    // A VERSIONS range without AS OF is no flashback clause at all.
    Outcome versions = run("EMP VERSIONS BETWEEN SCN 1 AND 2", CALL(table_reference));
    EXPECT_EQ(versions.errors, 0u);
    EXPECT_EQ(versions.tree, "EMP");
    EXPECT_EQ(versions.next, "VERSIONS");
}

TEST(Sample, PartsAndMarks)
{
    expectCases(CALL(sample_clause),
                {
                    {"SAMPLE (10)", "SAMPLE ( 10 )", ""},
                    {"SAMPLE BLOCK (10, 20) SEED (5)", "SAMPLE BLOCK ( 10 , 20 ) SEED ( 5 )", ""},
                    {"SAMPLE (:PCT) SEED (:1)", "SAMPLE ( :PCT ) SEED ( :1 )", ""},
                    {"SAMPLE (: 1) SEED (: 2)", "SAMPLE ( : 1 ) SEED ( : 2 )", ""},
                    // No SEED part unless ( follows the word.
                    {"SAMPLE (10) X", "SAMPLE ( 10 )", "X"},
                    // A bind-variable seed is taken only after SEED.
                    {"SAMPLE (10) X (:B)", "SAMPLE ( 10 )", "X"},
                });
    Outcome r = run("SAMPLE BLOCK (:PCT) SEED (: 1)", CALL(sample_clause));
    EXPECT_EQ(r.errors, 0u);
    for (const char *word : {"SAMPLE", "BLOCK", "SEED"}) expectMark(r, word, kWord);
    expectMark(r, ":PCT", Mark{BINDVAR, T_BINDVAR_NAME, 0});
    expectMark(r, ":", Mark{COLON, T_BINDVAR_NAME, 0});
    expectMark(r, "1", Mark{NUMBER, T_BINDVAR_NAME, 0});
}

TEST(Sample, Errors)
{
    // A numeric seed is taken on its shape: the word must be SEED.
    expectFailedPredicate(run("SAMPLE (10) X (5)", CALL(sample_clause)), "SEED");
    expectFailedPredicate(run("SAMPLE BLOCKS (10, 5)", CALL(sample_clause)), "BLOCK");
    Outcome three = run("SAMPLE (1, 2, 3)", CALL(sample_clause));
    ASSERT_FALSE(three.reports.empty());
    EXPECT_TRUE(isMismatch(three.reports[0]));
    expectOneError(run("SAMPLE (10, ABC)", CALL(sample_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // In a statement, a sample clause taken on its shape reports the same.
    expectFailedPredicate(run("SELECT * FROM EMP SAMPLE (10) X (5)"), "SEED");
}

// ---------------------------------------------------------------------------
// Table collections

TEST(TableCollection, SubqueryForm)
{
    expectCases(CALL(table_collection_expression),
                {
                    {"TABLE(SELECT * FROM EMP)", "(T_TABLE_CAST TABLE ( " + kSelectStarFromEmp + " ))", ""},
                    {"THE(SELECT * FROM EMP)", "(T_TABLE_CAST THE ( " + kSelectStarFromEmp + " ))", ""},
                    {"TABLE((SELECT * FROM EMP))",
                     "(T_TABLE_CAST TABLE ( (T_SUBQUERY ( " + kSelectStarFromEmp + " )) ))", ""},
                });
    expectMark(run("THE(SELECT * FROM EMP)", CALL(table_collection_expression)), "THE", kWord);
}

TEST(TableCollection, CallsAndColumns)
{
    expectCases(CALL(table_collection_expression),
                {
                    {"TABLE(CAST(:B AS NUM_LIST)) (+)", "(T_TABLE_CAST TABLE ( CAST ( :B AS NUM_LIST ) ) ( + ))", ""},
                    {"TABLE(F(1))", "(T_TABLE_CAST TABLE ( F ( 1 ) ))", ""},
                    {"TABLE(F())", "(T_TABLE_CAST TABLE ( F ( ) ))", ""},
                    {"TABLE(S.PKG.F(:B))", "(T_TABLE_CAST TABLE ( S . PKG . F ( :B ) ))", ""},
                    {"TABLE(COUNT(X))", "(T_TABLE_CAST TABLE ( COUNT ( X ) ))", ""},
                    {"TABLE(F(+1))", "(T_TABLE_CAST TABLE ( F ( + 1 ) ))", ""},
                    {"TABLE(T.COL)", "(T_TABLE_CAST TABLE ( T . COL ))", ""},
                    {"TABLE(COL(+))", "(T_TABLE_CAST TABLE ( COL ( + ) ))", ""},
                    {"TABLE(A.B.C(+))", "(T_TABLE_CAST TABLE ( A . B . C ( + ) ))", ""},
                    {"TABLE(A.B.C.D)", "(T_TABLE_CAST TABLE ( A . B . C . D ))", ""},
                    {"TABLE(:B)", "(T_TABLE_CAST TABLE ( :B ))", ""},
                    {"TABLE(SYSDATE)", "(T_TABLE_CAST TABLE ( SYSDATE ))", ""},
                    // The sign only when the parenthesis holds a lone +.
                    {"TABLE(X) (+)", "(T_TABLE_CAST TABLE ( X ) ( + ))", ""},
                    {"TABLE(X) (+ 1)", "(T_TABLE_CAST TABLE ( X ))", "("},
                    {"TABLE(X) (A)", "(T_TABLE_CAST TABLE ( X ))", "("},
                });
    Outcome r = run("TABLE(T.COL)", CALL(table_collection_expression));
    expectMark(r, "TABLE", kWord);
    expectMark(r, "T", kAliasUse);
    expectMark(r, "COL", kColumn);
    // A column form takes what the column rule takes; the closing
    // parenthesis must then follow.
    for (const char *text : {"TABLE(USER(1))", "TABLE(A.B.C.D(1))", "TABLE(A.B.C.D.E)"}) {
        SCOPED_TRACE(text);
        Outcome bad = run(text, CALL(table_collection_expression));
        ASSERT_FALSE(bad.reports.empty());
        EXPECT_TRUE(isMismatch(bad.reports[0]));
    }
    // A second pair of parentheses holds a query or nothing.
    expectOneError(run("TABLE((X))", CALL(table_collection_expression)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

TEST(TableCollection, TheFormIsDecidedBeforeAnyRuleRuns)
{
    // Each is refused by the collection's look-ahead alone: no token is
    // consumed inside the parentheses.
    for (const char *text : {"TABLE()", "TABLE(42)", "TABLE(A B)", "TABLE(A.)", "TABLE(A.B C)", "TABLE(A.B.)",
                             "TABLE(A.B.C D)", "TABLE(A.B.COUNT.D)", "TABLE(F(DISTINCT X))", "TABLE(F(NOT X))",
                             "TABLE(F(+-1))", "TABLE(F(+PRIOR X))", "TABLE X"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(table_collection_expression));
        expectOneError(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
        EXPECT_EQ(r.tokens[0].type, static_cast<ANTLR3_UINT32>(T_RESERVED));
        // Raised at the parenthesis that opens the collection.
        EXPECT_EQ(r.reports.at(0).at, std::string(text) == "TABLE X" ? "X" : "(");
    }
    // In a statement too the first error is the collection's. (The trial
    // of a sign after it matches a parenthesis, which ends the runtime's
    // error recovery, so the statement's end reports the rest.)
    Outcome statement = run("SELECT * FROM TABLE(42)");
    ASSERT_FALSE(statement.reports.empty());
    EXPECT_EQ(statement.reports[0].type, static_cast<ANTLR3_UINT32>(ANTLR3_NO_VIABLE_ALT_EXCEPTION));
}

}  // namespace
