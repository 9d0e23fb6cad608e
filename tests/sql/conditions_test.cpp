// SQL conditions: the OR, AND and NOT levels and their tree, the choice
// among the condition forms, every form, the shared list rules, the marks
// the forms leave on their words and names, the errors, and the work that
// nested conditions cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "conditions_support.h"

namespace {

using conditions::describe;
using conditions::Outcome;
using conditions::RuleCall;
using conditions::token;
using vostrel::SqlRuleRun;
using vostrel::Token;

struct Run {
    SqlRuleRun r;
    Outcome o;
    // Upper-cased look-ahead, so that words written in any case are seen.
    Run(const std::string &text, const RuleCall &call) : r(text, true) { o = describe(r, call(r.parser())); }
};

Outcome condition(const std::string &text)
{
    static std::vector<std::unique_ptr<Run>> keep;  // trees stay readable for the test
    keep.clear();
    keep.push_back(std::make_unique<Run>(text, SQL_RULE(sql_condition)));
    return keep.back()->o;
}

// ---------------------------------------------------------------------------
// The condition tree

struct TreeCase {
    const char *text;
    const char *outline;  // "depth text" per node, as the listing has them
};

class ConditionTree : public testing::TestWithParam<TreeCase> {};

TEST_P(ConditionTree, Shape)
{
    Outcome o = condition(GetParam().text);
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.next, "<EOF>");
    EXPECT_EQ(o.outline, GetParam().outline);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ConditionTree,
    testing::Values(
        // Both sequence nodes stand even without OR and AND.
        TreeCase{"X = 1", "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n3 T_OPERATOR_BINARY\n3 X\n3 =\n3 1\n"},
        // A chain of one level is one sequence with a step per operator.
        TreeCase{"X = 1 OR Y = 2 OR Z = 3",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n3 T_OPERATOR_BINARY\n3 X\n3 =\n3 1\n"
                 "2 T_COND_OR\n2 OR\n3 T_COND_AND_SEQ\n4 T_OPERATOR_BINARY\n4 Y\n4 =\n4 2\n"
                 "2 T_COND_OR\n2 OR\n3 T_COND_AND_SEQ\n4 T_OPERATOR_BINARY\n4 Z\n4 =\n4 3\n"},
        // AND binds tighter than OR, on either side of it.
        TreeCase{"X = 1 AND Y = 2 OR Z = 3",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n3 T_OPERATOR_BINARY\n3 X\n3 =\n3 1\n"
                 "3 T_COND_AND\n3 AND\n4 T_OPERATOR_BINARY\n4 Y\n4 =\n4 2\n"
                 "2 T_COND_OR\n2 OR\n3 T_COND_AND_SEQ\n4 T_OPERATOR_BINARY\n4 Z\n4 =\n4 3\n"},
        TreeCase{"X = 1 OR Y = 2 AND Z = 3",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n3 T_OPERATOR_BINARY\n3 X\n3 =\n3 1\n"
                 "2 T_COND_OR\n2 OR\n3 T_COND_AND_SEQ\n4 T_OPERATOR_BINARY\n4 Y\n4 =\n4 2\n"
                 "4 T_COND_AND\n4 AND\n5 T_OPERATOR_BINARY\n5 Z\n5 =\n5 3\n"},
        // NOT governs one form.
        TreeCase{"NOT X = 1 AND Y = 2",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n3 T_COND_NOT\n3 NOT\n4 T_OPERATOR_BINARY\n4 X\n4 =\n4 1\n"
                 "3 T_COND_AND\n3 AND\n4 T_OPERATOR_BINARY\n4 Y\n4 =\n4 2\n"},
        TreeCase{"NOT (X = 1 AND Y = 2)",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n3 T_COND_NOT\n3 NOT\n3 (\n4 T_COND_OR_SEQ\n5 T_COND_AND_SEQ\n"
                 "6 T_OPERATOR_BINARY\n6 X\n6 =\n6 1\n6 T_COND_AND\n6 AND\n7 T_OPERATOR_BINARY\n7 Y\n7 =\n7 2\n"
                 "3 )\n"},
        TreeCase{"NOT (NOT X = 1)",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n3 T_COND_NOT\n3 NOT\n3 (\n4 T_COND_OR_SEQ\n5 T_COND_AND_SEQ\n"
                 "6 T_COND_NOT\n6 NOT\n7 T_OPERATOR_BINARY\n7 X\n7 =\n7 1\n3 )\n"},
        // A flat form spreads into the step around it; parentheses are
        // never dropped and bring their own sequence nodes.
        TreeCase{"X IS NULL AND (Y = 1 OR Z = 2)",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n2 X\n2 IS\n2 NULL\n3 T_COND_AND\n3 AND\n3 (\n"
                 "4 T_COND_OR_SEQ\n5 T_COND_AND_SEQ\n6 T_OPERATOR_BINARY\n6 Y\n6 =\n6 1\n"
                 "5 T_COND_OR\n5 OR\n6 T_COND_AND_SEQ\n7 T_OPERATOR_BINARY\n7 Z\n7 =\n7 2\n3 )\n"},
        TreeCase{"((X = 1))",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n2 (\n3 T_COND_OR_SEQ\n4 T_COND_AND_SEQ\n4 (\n"
                 "5 T_COND_OR_SEQ\n6 T_COND_AND_SEQ\n7 T_OPERATOR_BINARY\n7 X\n7 =\n7 1\n4 )\n2 )\n"},
        TreeCase{"(X = 1 OR Y = 2) AND Z = 3",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n2 (\n3 T_COND_OR_SEQ\n4 T_COND_AND_SEQ\n5 T_OPERATOR_BINARY\n"
                 "5 X\n5 =\n5 1\n4 T_COND_OR\n4 OR\n5 T_COND_AND_SEQ\n6 T_OPERATOR_BINARY\n6 Y\n6 =\n6 2\n2 )\n"
                 "3 T_COND_AND\n3 AND\n4 T_OPERATOR_BINARY\n4 Z\n4 =\n4 3\n"},
        // The NOT of a form belongs to the form; the AND of BETWEEN too.
        TreeCase{"X NOT BETWEEN 1 AND 2 AND Y = 1",
                 "1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n2 X\n2 NOT\n2 BETWEEN\n2 1\n2 AND\n2 2\n"
                 "3 T_COND_AND\n3 AND\n4 T_OPERATOR_BINARY\n4 Y\n4 =\n4 1\n"}));

// An operator without a whole operand after it ends the chain before it,
// and the levels report nothing: the caller meets the operator.
TEST(ConditionLevels, AnOperatorWithoutItsOperandIsLeftToTheCaller)
{
    struct Case {
        const char *text;
        const char *texts;
        const char *next;
    } cases[] = {
        {"X = 1 OR", "T_COND_OR_SEQ T_COND_AND_SEQ T_OPERATOR_BINARY X = 1", "OR"},
        {"X = 1 AND", "T_COND_OR_SEQ T_COND_AND_SEQ T_OPERATOR_BINARY X = 1", "AND"},
        {"X = 1 OR ORDER", "T_COND_OR_SEQ T_COND_AND_SEQ T_OPERATOR_BINARY X = 1", "OR"},
        {"X = 1 AND NOT NOT Y = 2", "T_COND_OR_SEQ T_COND_AND_SEQ T_OPERATOR_BINARY X = 1", "AND"},
        {"X BETWEEN 1 AND 2 AND", "T_COND_OR_SEQ T_COND_AND_SEQ X BETWEEN 1 AND 2", "AND"},
        // One comparison only: a second operator is the caller's.
        {"A = 1 = 2", "T_COND_OR_SEQ T_COND_AND_SEQ T_OPERATOR_BINARY A = 1", "="},
    };
    for (const Case &c : cases) {
        Outcome o = condition(c.text);
        EXPECT_EQ(o.errors, 0u) << c.text;
        EXPECT_EQ(o.texts, c.texts) << c.text;
        EXPECT_EQ(o.next, c.next) << c.text;
    }
}

// ---------------------------------------------------------------------------
// The forms: each but the comparison is a flat list in the sequence node.

struct FormCase {
    const char *text;
    const char *texts;  // every node, pre-order
    const char *next;   // where the condition stops
};

class ConditionForms : public testing::TestWithParam<FormCase> {};

TEST_P(ConditionForms, Elements)
{
    Outcome o = condition(GetParam().text);
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.texts, std::string("T_COND_OR_SEQ T_COND_AND_SEQ ") + GetParam().texts);
    EXPECT_EQ(o.next, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Comparisons, ConditionForms,
    testing::Values(
        FormCase{"A + 1 >= B", "T_OPERATOR_BINARY A + 1 >= B", "<EOF>"},
        // Two-token operators stay two leaves, however far apart.
        FormCase{"A > = B", "T_OPERATOR_BINARY A > = B", "<EOF>"},
        FormCase{"A < /* c */ > B", "T_OPERATOR_BINARY A < > B", "<EOF>"},
        FormCase{"A ! = B", "T_OPERATOR_BINARY A ! = B", "<EOF>"},
        FormCase{"A ^ = B", "T_OPERATOR_BINARY A ^ = B", "<EOF>"},
        FormCase{"A < = B", "T_OPERATOR_BINARY A < = B", "<EOF>"},
        FormCase{"A ~= B", "T_OPERATOR_BINARY A ~= B", "<EOF>"},
        FormCase{"PRIOR A = PRIOR B", "T_OPERATOR_BINARY PRIOR A = PRIOR B", "<EOF>"},
        FormCase{"F(X) (+) = B", "T_OPERATOR_BINARY F ( X ) ( + ) = B", "<EOF>"},
        FormCase{"A = F(X) (+)", "T_OPERATOR_BINARY A = F ( X ) ( + )", "<EOF>"},
        // A parenthesised operand that is no list with a subquery after it.
        FormCase{"(A) = B", "T_OPERATOR_BINARY ( A ) = B", "<EOF>"},
        FormCase{"(A + B) * 2 = C", "T_OPERATOR_BINARY ( A + B ) * 2 = C", "<EOF>"},
        // A parenthesis after the right operand that is no (+) stays unread.
        FormCase{"A = B (C", "T_OPERATOR_BINARY A = B", "("}));

INSTANTIATE_TEST_SUITE_P(
    GroupComparisons, ConditionForms,
    testing::Values(FormCase{"A = ANY (1, 2)", "A = ANY ( 1 , 2 )", "<EOF>"},
                    FormCase{"A > = SOME (1)", "A > = SOME ( 1 )", "<EOF>"},
                    FormCase{"A < > ALL (1)", "A < > ALL ( 1 )", "<EOF>"},
                    FormCase{"A < ANY (1)", "A < ANY ( 1 )", "<EOF>"},
                    FormCase{"A ! = ANY (1)", "A ! = ANY ( 1 )", "<EOF>"},
                    FormCase{"A = ANY ((1), (2))", "A = ANY ( ( 1 ) , ( 2 ) )", "<EOF>"},
                    FormCase{"(A, B) = ANY ((1, 2), (3, 4))", "( A , B ) = ANY ( ( 1 , 2 ) , ( 3 , 4 ) )", "<EOF>"},
                    FormCase{"(A) = ANY (1, 2)", "( A ) = ANY ( 1 , 2 )", "<EOF>"},
                    // A list on the left admits = and not-equal only; a
                    // single operand in parentheses takes the other form.
                    FormCase{"(A) < ANY (1)", "( A ) < ANY ( 1 )", "<EOF>"}));

INSTANTIATE_TEST_SUITE_P(
    In, ConditionForms,
    testing::Values(FormCase{"A IN (1)", "A IN ( 1 )", "<EOF>"},
                    FormCase{"A IN (1, 2, 3)", "A IN ( 1 , 2 , 3 )", "<EOF>"},
                    FormCase{"A IN ((1, 2, 3))", "A IN ( ( 1 , 2 , 3 ) )", "<EOF>"},
                    FormCase{"A NOT IN B", "A NOT IN B", "<EOF>"},
                    FormCase{"(A, B) IN ((1, 2), (3, 4))", "( A , B ) IN ( ( 1 , 2 ) , ( 3 , 4 ) )", "<EOF>"},
                    FormCase{"(A) IN (1, 2)", "( A ) IN ( 1 , 2 )", "<EOF>"},
                    FormCase{"(A + 1) IN (3)", "( A + 1 ) IN ( 3 )", "<EOF>"},
                    FormCase{"(A + 1) - 2 IN (3)", "( A + 1 ) - 2 IN ( 3 )", "<EOF>"},
                    FormCase{"A IN ((B + 1) - 2)", "A IN ( ( B + 1 ) - 2 )", "<EOF>"},
                    // The parenthesised form matches a beginning and wins.
                    FormCase{"A IN (1) + 2", "A IN ( 1 )", "+"}));

INSTANTIATE_TEST_SUITE_P(
    BetweenLikeRegexp, ConditionForms,
    testing::Values(FormCase{"A NOT BETWEEN 1 AND 2", "A NOT BETWEEN 1 AND 2", "<EOF>"},
                    FormCase{"A BETWEEN B + 1 AND C || 'x'", "A BETWEEN B + 1 AND C || 'x'", "<EOF>"},
                    FormCase{"A LIKE 'x%' ESCAPE '\\'", "A LIKE 'x%' ESCAPE '\\'", "<EOF>"},
                    FormCase{"A NOT LIKEC B", "A NOT LIKEC B", "<EOF>"},
                    FormCase{"A LIKE2 B", "A LIKE2 B", "<EOF>"},
                    FormCase{"A LIKE4 B", "A LIKE4 B", "<EOF>"},
                    // An ESCAPE with no expression after it is the caller's.
                    FormCase{"A LIKE B ESCAPE )", "A LIKE B", "ESCAPE"},
                    FormCase{"REGEXP_LIKE(A, '^x')", "REGEXP_LIKE ( A , '^x' )", "<EOF>"},
                    FormCase{"REGEXP_LIKE(A, '^x', 'i')", "REGEXP_LIKE ( A , '^x' , 'i' )", "<EOF>"},
                    FormCase{"REGEXP_LIKE(*)", "REGEXP_LIKE ( * )", "<EOF>"},
                    FormCase{"Regexp_Like(A)", "Regexp_Like ( A )", "<EOF>"}));

INSTANTIATE_TEST_SUITE_P(
    NestedTables, ConditionForms,
    testing::Values(FormCase{"T IS A SET", "T IS A SET", "<EOF>"},
                    FormCase{"T IS NOT a SET", "T IS NOT a SET", "<EOF>"},
                    FormCase{"S.T.C IS EMPTY", "S . T . C IS EMPTY", "<EOF>"},
                    FormCase{"T.C IS NOT Empty", "T . C IS NOT Empty", "<EOF>"},
                    FormCase{"A.B.C.D IS EMPTY", "A . B . C . D IS EMPTY", "<EOF>"},
                    FormCase{"X MEMBER OF T.C", "X MEMBER OF T . C", "<EOF>"},
                    FormCase{"X MEMBER F(Y)", "X MEMBER F ( Y )", "<EOF>"},
                    FormCase{"X NOT MEMBER OF F()", "X NOT MEMBER OF F ( )", "<EOF>"},
                    FormCase{"S SUBMULTISET T", "S SUBMULTISET T", "<EOF>"},
                    FormCase{"S NOT SUBMULTISET OF U.T", "S NOT SUBMULTISET OF U . T", "<EOF>"}));

INSTANTIATE_TEST_SUITE_P(
    TypesAnyPresentPaths, ConditionForms,
    testing::Values(FormCase{"X IS OF (T)", "X IS OF ( T )", "<EOF>"},
                    FormCase{"X IS OF TYPE (T)", "X IS OF TYPE ( T )", "<EOF>"},
                    FormCase{"X IS NOT OF TYPE (S.T, ONLY U, V)",
                             "X IS NOT OF TYPE ( S . T , ONLY U , V )", "<EOF>"},
                    FormCase{"X IS OF (ONLY)", "X IS OF ( ONLY )", "<EOF>"},
                    FormCase{"X IS OF (ONLY, T)", "X IS OF ( ONLY , T )", "<EOF>"},
                    FormCase{"X IS OF (ONLY T)", "X IS OF ( ONLY T )", "<EOF>"},
                    FormCase{"X IS OF (ONLY.T)", "X IS OF ( ONLY . T )", "<EOF>"},
                    FormCase{"X IS OF (CYCLE.T)", "X IS OF ( CYCLE . T )", "<EOF>"},
                    FormCase{"ANY", "ANY", "<EOF>"},
                    FormCase{"C IS ANY", "C IS ANY", "<EOF>"},
                    FormCase{"C IS PRESENT", "C IS PRESENT", "<EOF>"},
                    FormCase{"EQUALS_PATH(C, 'p')", "EQUALS_PATH ( C , 'p' )", "<EOF>"},
                    FormCase{"EQUALS_PATH(C, 'p', 2)", "EQUALS_PATH ( C , 'p' , 2 )", "<EOF>"},
                    FormCase{"UNDER_PATH(C, 'p')", "UNDER_PATH ( C , 'p' )", "<EOF>"},
                    FormCase{"UNDER_PATH(C, 1, 'p')", "UNDER_PATH ( C , 1 , 'p' )", "<EOF>"},
                    FormCase{"UNDER_PATH(C, 'p', 1)", "UNDER_PATH ( C , 'p' , 1 )", "<EOF>"},
                    FormCase{"UNDER_PATH(C, 1.5, 'p', 2)", "UNDER_PATH ( C , 1.5 , 'p' , 2 )", "<EOF>"}));

// Inputs that fit no form: the choice reports one error and the levels
// still build their nodes around the error node.
TEST(ConditionErrors, NoFormFitsIsOneErrorOfTheChoice)
{
    const char *cases[] = {
        "",                     // an empty condition
        ")",                    // an operator or a closing parenthesis first
        "NOT NOT X = 1",        // NOT governs a form, not a NOT
        "NOT",                  // nothing after NOT
        "FLAG",                 // a bare name
        "1",                    // a bare number
        "A IN",                 // IN without a list
        "A IN ()",              // an empty list
        "A IN ((B + 1) - 2, 3)",
        "A = ANY ((1, 2))",     // a list of lists after a single operand
        "A = ANY B",
        "A IS",                 // IS with nothing after it
        "A IS TRUE",
        "A IS OF (B C)",
        "X IS OF (T, ONLY)",    // after a comma ONLY is the keyword
        "X IS OF (T, ONLY.U)",
        "X IS OF (CYCLE)",
        "X IS OF ()",
        "X IS OF THING (T)",
        "T.C IS PRESENT",       // IS PRESENT takes one name
        "A.B.C.D.E IS EMPTY",
        "X MEMBER OF :B",
        "'ABC' IS A SET",       // a string is no nested table
        "UNDER_PATH(C, 1)",     // the path is required
        "EQUALS_PATH(C, 1, 'p')",
        "UNDER_PATH(C, :D, 'p')",
        "UNDER_PATH(T.C, 'p')",
        "REGEXP_LIKE()",
    };
    for (const char *text : cases) {
        Outcome o = condition(text);
        EXPECT_EQ(o.errors, 1u) << text;
        ASSERT_EQ(o.reports.size(), 1u) << text;
        EXPECT_EQ(o.reports[0].type, ANTLR3_NO_VIABLE_ALT_EXCEPTION) << text;
        EXPECT_EQ(o.outline.rfind("1 T_COND_OR_SEQ\n2 T_COND_AND_SEQ\n", 0), 0u) << text;
    }
}

// A left parenthesis that begins no form is read as a parenthesised
// condition, so the error is the one met inside it.
TEST(ConditionErrors, AParenthesisThatBeginsNoFormFailsInside)
{
    struct Case {
        const char *text;
        bool mismatch;  // at the closing parenthesis; otherwise no form fits inside
    } cases[] = {{"(A = 1", true}, {"(A", false}, {"()", false}, {"(NOT NOT A = 1)", false},
                   // A list on the left admits = and the not-equal forms only.
                   {"(A, B) < ANY (1)", false}};
    for (const Case &c : cases) {
        Outcome o = condition(c.text);
        EXPECT_EQ(o.errors, 1u) << c.text;
        ASSERT_EQ(o.reports.size(), 1u) << c.text;
        EXPECT_EQ(conditions::isMismatch(o.reports[0]), c.mismatch) << c.text;
        EXPECT_EQ(o.texts.substr(0, 31), "T_COND_OR_SEQ T_COND_AND_SEQ ( ") << c.text;
    }
}

// ---------------------------------------------------------------------------
// The comparison node

TEST(Comparison, ItsNodeCarriesTheBinaryOperatorClassAsAnInteger)
{
    SqlRuleRun r("A = B AND (C) <> D");
    pANTLR3_BASE_TREE seq = r.parser()->sql_condition(r.parser()).tree;
    ASSERT_EQ(r.errorCount(), 0u);
    auto *andSeq = static_cast<pANTLR3_BASE_TREE>(seq->getChild(seq, 0));
    auto *first = static_cast<pANTLR3_BASE_TREE>(andSeq->getChild(andSeq, 0));
    auto *step = static_cast<pANTLR3_BASE_TREE>(andSeq->getChild(andSeq, 1));
    auto *second = static_cast<pANTLR3_BASE_TREE>(step->getChild(step, 1));
    for (pANTLR3_BASE_TREE node : {first, second}) {
        EXPECT_EQ(node->getType(node), static_cast<ANTLR3_UINT32>(T_OPERATOR_BINARY));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(node->u), static_cast<uintptr_t>(T_OPERATOR_BINARY));
    }
    // No other node of the condition carries one.
    EXPECT_EQ(seq->u, nullptr);
    EXPECT_EQ(andSeq->u, nullptr);
    EXPECT_EQ(step->u, nullptr);
}

// Run for real on what is no comparison, the rule reports and returns the
// error node, which is no comparison node and carries no value.
TEST(Comparison, AnErrorLeavesAnErrorNodeWithoutTheValue)
{
    for (const char *text : {"A > ANY (1)", "A B"}) {
        SqlRuleRun r(text);
        pANTLR3_BASE_TREE tree = r.parser()->simple_comparison_condition(r.parser()).tree;
        EXPECT_EQ(r.errorCount(), 1u) << text;
        ASSERT_NE(tree, nullptr) << text;
        EXPECT_NE(tree->getType(tree), static_cast<ANTLR3_UINT32>(T_OPERATOR_BINARY)) << text;
        EXPECT_EQ(tree->u, nullptr) << text;
    }
}

TEST(Comparison, ATrialBuildsNothingAndMarksNothing)
{
    SqlRuleRun r("PRIOR A = B");
    r.state()->backtracking = 1;
    pANTLR3_BASE_TREE tree = r.parser()->simple_comparison_condition(r.parser()).tree;
    EXPECT_FALSE(r.state()->failed);
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(r.tokens()[0].type, static_cast<ANTLR3_UINT32>(T__185));  // PRIOR as the lexer made it
    EXPECT_EQ(r.tokens()[0].user1, 0u);
    // A failing trial only sets the flag.
    SqlRuleRun bad("A > ANY (1)");
    bad.state()->backtracking = 1;
    bad.parser()->simple_comparison_condition(bad.parser());
    EXPECT_TRUE(bad.state()->failed);
    EXPECT_TRUE(bad.reports().empty());
}

// ---------------------------------------------------------------------------
// Marks on the words and names of conditions

struct Mark {
    const char *text;
    int nth;  // which token of that text
    ANTLR3_UINT32 type, user1, user2;
};

struct MarkCase {
    const char *condition;
    std::vector<Mark> marks;
};

class ConditionMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(ConditionMarks, WordClassesAndNames)
{
    Outcome o = condition(GetParam().condition);
    ASSERT_EQ(o.errors, 0u);
    for (const Mark &m : GetParam().marks) {
        const Token *t = token(o, m.text, m.nth);
        ASSERT_NE(t, nullptr) << m.text;
        EXPECT_EQ(t->type, m.type) << m.text;
        EXPECT_EQ(t->user1, m.user1) << m.text;
        EXPECT_EQ(t->user2, m.user2) << m.text;
    }
}

constexpr ANTLR3_UINT32 R = T_RESERVED, UN = T_OPERATOR_UNARY, BI = T_OPERATOR_BINARY, PA = T_OPERATOR_PART;

INSTANTIATE_TEST_SUITE_P(
    Words, ConditionMarks,
    testing::Values(
        MarkCase{"X = 1 AND NOT Y = 2 OR Z = 3",
                 {{"AND", 1, R, R, 0}, {"NOT", 1, R, PA, 0}, {"OR", 1, R, R, 0}, {"=", 1, EQ, 0, 0}}},
        MarkCase{"X IS NOT NULL", {{"IS", 1, R, UN, 0}, {"NOT", 1, R, PA, 0}, {"NULL", 1, R, PA, 0}}},
        MarkCase{"X NOT LIKE Y ESCAPE 'e'",
                 {{"NOT", 1, R, PA, 0}, {"LIKE", 1, R, BI, 0}, {"ESCAPE", 1, R, R, 0}}},
        MarkCase{"X LIKEC Y OR X LIKE2 Y OR X LIKE4 Y",
                 {{"LIKEC", 1, R, BI, 0}, {"LIKE2", 1, R, BI, 0}, {"LIKE4", 1, R, BI, 0}}},
        MarkCase{"X NOT IN (1)", {{"NOT", 1, R, PA, 0}, {"IN", 1, R, BI, 0}, {"(", 1, LPAREN, 0, 0}}},
        MarkCase{"X BETWEEN 1 AND 2", {{"BETWEEN", 1, R, BI, 0}, {"AND", 1, R, R, 0}}},
        MarkCase{"X = ANY (1) OR X = SOME (1) OR X = ALL (1)",
                 {{"ANY", 1, R, PA, 0}, {"SOME", 1, R, PA, 0}, {"ALL", 1, R, PA, 0}}},
        MarkCase{"PRIOR X = PRIOR Y", {{"PRIOR", 1, R, PA, 0}, {"PRIOR", 2, R, PA, 0}}},
        MarkCase{"T IS NOT A SET", {{"IS", 1, R, UN, 0}, {"A", 1, R, PA, 0}, {"SET", 1, R, PA, 0}}},
        MarkCase{"T IS EMPTY", {{"EMPTY", 1, R, PA, 0}}},
        MarkCase{"X MEMBER OF T", {{"MEMBER", 1, R, BI, 0}, {"OF", 1, R, PA, 0}}},
        MarkCase{"S NOT SUBMULTISET OF T", {{"SUBMULTISET", 1, R, BI, 0}, {"OF", 1, R, PA, 0}}},
        MarkCase{"X IS OF TYPE (ONLY T)", {{"OF", 1, R, PA, 0}, {"TYPE", 1, R, PA, 0}, {"ONLY", 1, R, R, 0}}},
        MarkCase{"C IS PRESENT", {{"PRESENT", 1, R, PA, 0}, {"IS", 1, R, UN, 0}}},
        MarkCase{"REGEXP_LIKE(A, 'x') OR EQUALS_PATH(C, 'p') OR UNDER_PATH(C, 'p')",
                 {{"REGEXP_LIKE", 1, R, UN, 0}, {"EQUALS_PATH", 1, R, UN, 0}, {"UNDER_PATH", 1, R, UN, 0},
                  {"'p'", 1, QUOTED_STRING, 0, 0}}}));

INSTANTIATE_TEST_SUITE_P(
    Names, ConditionMarks,
    testing::Values(
        // Nested-table references fill from the left: two parts are schema
        // and column, three schema, table and column, four add the alias.
        MarkCase{"C IS EMPTY", {{"C", 1, ID, T_COLUMN_NAME, 0}}},
        MarkCase{"T.C IS EMPTY", {{"T", 1, ID, T_SCHEMA_NAME, 0}, {"C", 1, ID, T_COLUMN_NAME, 0}}},
        MarkCase{"S.T.C IS EMPTY",
                 {{"S", 1, ID, T_SCHEMA_NAME, 0}, {"T", 1, ID, T_TABLE_NAME, 0}, {"C", 1, ID, T_COLUMN_NAME, 0}}},
        MarkCase{"S.T.X.C IS A SET",
                 {{"S", 1, ID, T_SCHEMA_NAME, 0},
                  {"T", 1, ID, T_TABLE_NAME, 0},
                  {"X", 1, ID, T_TABLE_ALIAS, T_USE},
                  {"C", 1, ID, T_COLUMN_NAME, 0}}},
        MarkCase{"X MEMBER OF T.C", {{"T", 1, ID, T_SCHEMA_NAME, 0}, {"C", 1, ID, T_COLUMN_NAME, 0}}},
        MarkCase{"S SUBMULTISET OF U.T", {{"S", 1, ID, T_COLUMN_NAME, 0}, {"U", 1, ID, T_SCHEMA_NAME, 0}}},
        // A keyword taken as a name keeps its type; ROWID becomes a word.
        MarkCase{"CYCLE.C IS EMPTY", {{"CYCLE", 1, T__233, T_SCHEMA_NAME, 0}}},
        MarkCase{"ROWID IS EMPTY", {{"ROWID", 1, R, R, 0}}},
        MarkCase{"C IS ANY", {{"C", 1, ID, T_COLUMN_NAME, 0}, {"ANY", 1, R, PA, 0}}},
        MarkCase{"C IS PRESENT", {{"C", 1, ID, T_UNKNOWN, 0}}},
        MarkCase{"X IS OF (S.T, ONLY U)",
                 {{"S", 1, ID, T_SCHEMA_NAME, 0}, {"T", 1, ID, T_UNKNOWN, 0}, {"U", 1, ID, T_UNKNOWN, 0}}},
        MarkCase{"X IS OF (CYCLE.T)", {{"CYCLE", 1, T__233, T_SCHEMA_NAME, 0}}},
        MarkCase{"X IS OF (ONLY.T)", {{"ONLY", 1, ID, T_SCHEMA_NAME, 0}}},
        MarkCase{"X IS OF (ONLY)", {{"ONLY", 1, ID, T_UNKNOWN, 0}}},
        MarkCase{"UNDER_PATH(C, 1, 'p', 2)", {{"C", 1, ID, T_COLUMN_NAME, 0}, {"1", 1, NUMBER, 0, 0}}},
        MarkCase{"EQUALS_PATH(ROWNUM, 'p')", {{"ROWNUM", 1, R, R, 0}}}));

// ---------------------------------------------------------------------------
// The list rules shared with the query clauses

TEST(ListRules, WhereEachListStops)
{
    struct Case {
        const char *rule;
        RuleCall call;
        const char *text;
        const char *texts;
        const char *next;
    } cases[] = {
        // A comma is taken only with a whole expression after it.
        {"sql_expressions", SQL_RULE(sql_expressions), "A, B, )", "A , B", ","},
        {"expression_list", SQL_RULE(expression_list), "(A, B)", "( A , B )", "<EOF>"},
        {"expression_list", SQL_RULE(expression_list), "A, B", "A , B", "<EOF>"},
        // The parenthesised form matches a beginning and wins.
        {"expression_list", SQL_RULE(expression_list), "(A + B) * C", "( A + B )", "*"},
        {"grouping_expression_list", SQL_RULE(grouping_expression_list), "(A, B), C", "( A , B ) , C", "<EOF>"},
        {"grouping_expression_list", SQL_RULE(grouping_expression_list), "A, (B, C)", "A , ( B , C )", "<EOF>"},
        {"grouping_expression_list", SQL_RULE(grouping_expression_list), "A, B, C", "A , B , C", "<EOF>"},
        {"grouping_sets_list", SQL_RULE(grouping_sets_list), "(), (A, B), C", "( ) , ( A , B ) , C", "<EOF>"},
        {"grouping_sets_list", SQL_RULE(grouping_sets_list), "((A)), B", "( ( A ) ) , B", "<EOF>"},
        {"grouping_sets_list", SQL_RULE(grouping_sets_list), "(A) + 1", "( A )", "+"},
    };
    for (const Case &c : cases) {
        SqlRuleRun r(c.text);
        Outcome o = describe(r, c.call(r.parser()));
        EXPECT_EQ(o.errors, 0u) << c.rule << " " << c.text;
        EXPECT_EQ(o.texts, c.texts) << c.rule << " " << c.text;
        EXPECT_EQ(o.next, c.next) << c.rule << " " << c.text;
    }
}

TEST(ListRules, AListThatCannotBeginIsOneError)
{
    struct Case {
        RuleCall call;
        const char *text;
    } cases[] = {
        {SQL_RULE(expression_list), ")"},
        {SQL_RULE(grouping_sets_list), ")"},
        // Every comma of a grouping-sets list commits to a further item.
        {SQL_RULE(grouping_sets_list), "A, )"},
        {SQL_RULE(column_name), "1"},
    };
    for (const Case &c : cases) {
        SqlRuleRun r(c.text);
        c.call(r.parser());
        EXPECT_EQ(r.errorCount(), 1u) << c.text;
        ASSERT_EQ(r.reports().size(), 1u) << c.text;
        EXPECT_EQ(r.reports()[0].type, ANTLR3_NO_VIABLE_ALT_EXCEPTION) << c.text;
    }
}

TEST(ListRules, ColumnNamesAreMarked)
{
    struct Case {
        const char *text;
        ANTLR3_UINT32 type, user1;
    } cases[] = {
        {"C", ID, T_COLUMN_NAME},
        {"CASE", T__123, T_COLUMN_NAME},  // a keyword keeps its type
        {"ROWID", T_RESERVED, T_RESERVED},
    };
    for (const Case &c : cases) {
        SqlRuleRun r(c.text);
        r.parser()->column_name(r.parser());
        ASSERT_EQ(r.errorCount(), 0u) << c.text;
        EXPECT_EQ(r.tokens()[0].type, c.type) << c.text;
        EXPECT_EQ(r.tokens()[0].user1, c.user1) << c.text;
        EXPECT_EQ(r.tokens()[0].user2, 0u) << c.text;
    }
}

// ---------------------------------------------------------------------------
// Conditions in statements

TEST(ConditionInStatement, ErrorsAreCounted)
{
    struct Case {
        const char *text;
        bool clean;
    } cases[] = {
        {"DELETE FROM T WHERE A = 1", true},
        {"DELETE FROM T WHERE A = 1 = 2", false},
        {"DELETE FROM T WHERE A IN", false},
        {"DELETE FROM T WHERE A LIKE B ESCAPE", false},
        {"DELETE FROM T WHERE A = ANY ((1, 2))", false},
        {"DELETE FROM T WHERE A IS", false},
        {"DELETE FROM T WHERE", false},
        {"DELETE FROM T WHERE A = 1 OR", false},
        {"DELETE FROM T WHERE EXISTS X", false},
        {"DELETE FROM T WHERE NOT EXISTS (SELECT 1 FROM U)", true},
        {"SELECT A FROM T WHERE EXISTS (SELECT 1 FROM U) AND A IN (SELECT B FROM U)", true},
        {"SELECT A FROM T WHERE (A, B) = (SELECT X, Y FROM U) OR A = PRIOR (SELECT X FROM U)", true},
        {"SELECT A FROM T WHERE (A, B) > (SELECT X, Y FROM U)", false},
        {"SELECT A FROM T WHERE A IN (WITH Q AS (SELECT 1 FROM U) SELECT C FROM Q)", true},
    };
    for (const Case &c : cases) {
        vostrel::ParseResult r = vostrel::sql::parse(c.text);
        if (c.clean) {
            EXPECT_EQ(r.errors, 0u) << c.text;
        } else {
            EXPECT_GE(r.errors, 1u) << c.text;
        }
    }
}

// Where the fault is the last thing the statement can reach, the count is
// exact: after the first report the runtime counts nothing more until a
// token matches, and recovery then runs to the end of the input (or to the
// terminator, which matches). Faults with clauses after them are only
// required to count above: where recovery resumes decides how many follow
// (a DELETE's WHERE can be followed by LOG ERRORS, led by an ID, so after a
// condition that begins with a name recovery stops at that name and the
// error-logging clause reports a second error).
TEST(ConditionInStatement, AFaultAtTheEndIsCountedOnce)
{
    enum Report {
        kNoForm,    // the condition levels find no form
        kLeftOver,  // the statement cannot take what the condition left
    };
    struct Case {
        const char *text;
        Report report;
    } cases[] = {
        {"DELETE FROM T WHERE", kNoForm},  // an empty condition
        {"DELETE FROM T WHERE;", kNoForm},
        {"DELETE FROM T WHERE NOT", kNoForm},   // NOT with nothing to govern
        {"DELETE FROM T WHERE 1 IN", kNoForm},  // IN without a list
        {"DELETE FROM T WHERE 1 IN ()", kNoForm},
        {"DELETE FROM T WHERE 1 IS", kNoForm},  // IS with nothing after it
        {"DELETE FROM T WHERE 1 IS NOT TRUE", kNoForm},
        {"DELETE FROM T WHERE 1 IS OF ()", kNoForm},
        {"DELETE FROM T WHERE 1 = ANY ((1, 2))", kNoForm},  // a list of lists after one operand
        {"DELETE FROM T WHERE A = 1 = 2", kLeftOver},       // a chained comparison: = 2 is left
        {"DELETE FROM T WHERE A = 1 OR", kLeftOver},        // an operator without its operand is left
        {"DELETE FROM T WHERE A = 1 AND NOT NOT B = 2", kLeftOver},
        {"DELETE FROM T WHERE A LIKE B ESCAPE", kLeftOver},  // a bad ESCAPE is left
        {"DELETE FROM T WHERE A LIKE B ESCAPE )", kLeftOver},
        {"DELETE FROM T WHERE (A = 1", kLeftOver},  // the closing parenthesis is missing
        // A query takes its WHERE only where the whole clause parses, so a
        // faulty condition leaves the clause, WHERE and all, to the end.
        {"SELECT A FROM T WHERE A IN", kLeftOver},
        {"SELECT A FROM T WHERE A IS", kLeftOver},
        {"SELECT A FROM T WHERE A = ANY ((1, 2))", kLeftOver},
        {"SELECT A FROM T WHERE (A, B) > (SELECT X, Y FROM U)", kLeftOver},
        {"SELECT A FROM T WHERE EXISTS X", kLeftOver},
        {"SELECT A FROM T WHERE A = (SELECT B FROM U", kLeftOver},
    };
    for (const Case &c : cases) {
        SqlRuleRun r(c.text);
        r.parser()->sql_statement(r.parser());
        EXPECT_EQ(r.errorCount(), 1u) << c.text;
        if (r.reports().size() != 1u) {
            ADD_FAILURE() << c.text << ": " << r.reports().size() << " reports";
            continue;
        }
        const vostrel::Report &report = r.reports()[0];
        if (c.report == kNoForm) {
            EXPECT_EQ(report.type, ANTLR3_NO_VIABLE_ALT_EXCEPTION) << c.text;
        } else {
            EXPECT_TRUE(conditions::isMismatch(report) || report.type == ANTLR3_MISMATCHED_SET_EXCEPTION)
                << c.text << ": " << report.type;
        }
    }
}

TEST(ConditionInStatement, ExistsIsAUnaryOperatorWord)
{
    vostrel::ParseResult r = vostrel::sql::parse("DELETE FROM T WHERE NOT EXISTS (SELECT 1 FROM U)");
    ASSERT_EQ(r.errors, 0u);
    auto exists = std::find_if(r.tokens.begin(), r.tokens.end(), [](const Token &t) { return t.text == "EXISTS"; });
    ASSERT_NE(exists, r.tokens.end());
    EXPECT_EQ(exists->type, static_cast<ANTLR3_UINT32>(T_RESERVED));
    EXPECT_EQ(exists->user1, static_cast<ANTLR3_UINT32>(T_OPERATOR_UNARY));
}

// ---------------------------------------------------------------------------
// Work

// Each level of nesting is parsed a bounded number of times: failed trials
// are remembered, so a late error does not make every enclosing trial
// parse the inside again.
TEST(ConditionWork, NestedParenthesesGrowLinearly)
{
    const char *inners[] = {"A = 1", "A =", "A = 1 OR", "NOT"};
    for (const char *inner : inners) {
        std::vector<std::uint64_t> marks;
        for (int depth : {10, 20, 40, 80}) {
            std::string text = "DELETE FROM T WHERE " + std::string(depth, '(') + inner + std::string(depth, ')');
            vostrel::ParseResult r = vostrel::sql::parse(text);
            EXPECT_EQ(r.errors == 0, std::string(inner) == "A = 1") << text;
            marks.push_back(r.marks);
        }
        // Doubling the depth doubles the added work; quadratic growth
        // would quadruple it.
        for (size_t i = 2; i < marks.size(); i++) {
            std::uint64_t step = marks[i] - marks[i - 1], before = marks[i - 1] - marks[i - 2];
            EXPECT_LE(step, before * 2 + before / 4) << inner << " at " << i;
        }
    }
}

}  // namespace
