// IS [NOT] NULL / NAN / INFINITE: which operands are read as a column
// reference and which as an expression, what each leaves on its tokens,
// and which inputs fit neither form.
#include <gtest/gtest.h>

#include "conditions_support.h"

namespace {

using conditions::describe;
using conditions::Outcome;
using conditions::token;
using vostrel::SqlRuleRun;
using vostrel::Token;

enum class Form {
    Column,       // read through the column reference, marks and all
    Expression,   // read through the expression rules
    Either,       // handed to the expression rules, whatever they make of it
    ChoiceError,  // fits neither form: one error, before any token is taken
    FormError,    // the column form is chosen and then fails inside
};

struct Mark {
    const char *text;
    ANTLR3_UINT32 user1, user2;
};

struct ChoiceCase {
    const char *condition;
    Form form;
    std::vector<Mark> marks;  // names that show how the operand was read
};

class IsNullChoice : public testing::TestWithParam<ChoiceCase> {};

// Where each reported error stands: the choice fails at the operand's
// first token, before anything is consumed.
struct Seen {
    ANTLR3_UINT32 type;
    ANTLR3_INT32 offset;  // the token index the error was raised at
};
std::vector<Seen> seen;
void record(pANTLR3_BASE_RECOGNIZER rec, pANTLR3_UINT8 *)
{
    seen.push_back(Seen{rec->state->exception->type, static_cast<ANTLR3_INT32>(rec->state->exception->index)});
}

TEST_P(IsNullChoice, FormTaken)
{
    const ChoiceCase &c = GetParam();
    SqlRuleRun r(c.condition);
    seen.clear();
    r.parser()->pParser->rec->displayRecognitionError = record;
    Outcome o = describe(r, r.parser()->is_null_condition(r.parser()).tree);
    switch (c.form) {
    case Form::Column:
    case Form::Expression:
        EXPECT_EQ(o.errors, 0u);
        EXPECT_EQ(o.next, "<EOF>");
        break;
    case Form::Either: {
        // The choice hands it to the expression rules: it stands or falls
        // with them.
        std::string text = c.condition;
        std::string operand = text.substr(0, text.rfind(" IS"));
        bool expression = conditions::parsesWhole(operand, SQL_RULE(sql_expression));
        EXPECT_EQ(o.errors == 0, expression && text.substr(text.size() - 5) != " TRUE") << operand;
        break;
    }
    case Form::ChoiceError:
        EXPECT_EQ(o.errors, 1u);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].type, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
        EXPECT_EQ(seen[0].offset, 0);
        break;
    case Form::FormError:
        EXPECT_EQ(o.errors, 1u);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(conditions::isMismatch(vostrel::Report{seen[0].type, "", ""}));
        EXPECT_GT(seen[0].offset, 0);
        break;
    }
    for (const Mark &m : c.marks) {
        const Token *t = token(o, m.text);
        ASSERT_NE(t, nullptr) << m.text;
        EXPECT_EQ(t->user1, m.user1) << m.text;
        EXPECT_EQ(t->user2, m.user2) << m.text;
    }
}

constexpr ANTLR3_UINT32 COL = T_COLUMN_NAME, ALIAS = T_TABLE_ALIAS, SCHEMA = T_SCHEMA_NAME,
                        PKG = T_PACKAGE_NAME, FN = T_FUNCTION_NAME, UNK = T_UNKNOWN, USE = T_USE;

INSTANTIATE_TEST_SUITE_P(
    OnePart, IsNullChoice,
    testing::Values(ChoiceCase{"A IS NULL", Form::Column, {{"A", COL, 0}}},
                    ChoiceCase{"A IS NOT INFINITE", Form::Column, {{"A", COL, 0}}},
                    // Keywords taken as names: the first is the column.
                    ChoiceCase{"CASE IS NULL", Form::Column, {{"CASE", COL, 0}}},
                    ChoiceCase{"INFINITE IS INFINITE", Form::Column, {{"INFINITE", COL, 0}}},
                    ChoiceCase{"INTERVAL IS NOT NAN", Form::Column, {{"INTERVAL", COL, 0}}},
                    ChoiceCase{"ROWID IS NULL", Form::Column, {}},
                    // Pseudo-columns and bind variables, with a sign of the
                    // rule's own.
                    ChoiceCase{"NULL IS NULL", Form::Column, {}},
                    ChoiceCase{"NULL (+) IS NULL", Form::Column, {}},
                    ChoiceCase{"SYSDATE (+) IS NOT NULL", Form::Column, {}},
                    ChoiceCase{"LEVEL (+) IS NULL", Form::Column, {}},
                    ChoiceCase{":B (+) IS NULL", Form::Column, {{":B", T_BINDVAR_NAME, 0}}},
                    ChoiceCase{":1 (+) IS NULL", Form::Column, {{":1", T_BINDVAR_NAME, 0}}},
                    // A sign after a name is the name's; a second is the rule's.
                    ChoiceCase{"A (+) IS NULL", Form::Column, {{"A", COL, 0}}},
                    ChoiceCase{"A (+) (+) IS NULL", Form::Column, {{"A", COL, 0}}},
                    // Calls, operators, literals, a leading parenthesis.
                    ChoiceCase{"F(X) IS NOT NAN", Form::Expression, {{"F", FN, 0}}},
                    ChoiceCase{"F() IS NULL", Form::Expression, {{"F", FN, 0}}},
                    ChoiceCase{"A (X) IS NULL", Form::Expression, {{"A", FN, 0}}},
                    ChoiceCase{"A + 1 IS NULL", Form::Expression, {}},
                    ChoiceCase{"A || B IS NULL", Form::Expression, {}},
                    ChoiceCase{"'X' IS NULL", Form::Expression, {}},
                    ChoiceCase{"(A) IS INFINITE", Form::Expression, {}},
                    ChoiceCase{"-A IS NULL", Form::Expression, {}},
                    ChoiceCase{"CASE WHEN A = 1 THEN 1 END IS NULL", Form::Expression, {{"A", COL, 0}}},
                    // A pseudo-column's parenthesis is a sign, never a call.
                    ChoiceCase{"NULL (X) IS NULL", Form::FormError, {}},
                    ChoiceCase{"A B IS NULL", Form::ChoiceError, {}},
                    ChoiceCase{"A NULL", Form::ChoiceError, {}},
                    ChoiceCase{"A", Form::ChoiceError, {}}));

INSTANTIATE_TEST_SUITE_P(
    TwoAndThreeParts, IsNullChoice,
    testing::Values(ChoiceCase{"T.A IS NOT NAN", Form::Column, {{"T", ALIAS, USE}, {"A", COL, 0}}},
                    ChoiceCase{"T.CASE IS NULL", Form::Column, {{"T", ALIAS, USE}, {"CASE", COL, 0}}},
                    ChoiceCase{"SQL.X IS NULL", Form::Column, {{"SQL", ALIAS, USE}, {"X", COL, 0}}},
                    ChoiceCase{"T.A (+) IS NULL", Form::Column, {{"T", ALIAS, USE}}},
                    ChoiceCase{"S.T.A IS NULL", Form::Column, {{"S", SCHEMA, 0}, {"T", ALIAS, USE}, {"A", COL, 0}}},
                    ChoiceCase{"S.T.A (+) (+) IS NULL", Form::Column, {{"S", SCHEMA, 0}}},
                    ChoiceCase{"CYCLE.NAN.ROWNUM IS NULL", Form::Column, {{"CYCLE", SCHEMA, 0}, {"NAN", ALIAS, USE}}},
                    // A dotted call is an object access: its head is a table name.
                    ChoiceCase{"P.F(X) IS NULL", Form::Expression, {{"P", T_TABLE_NAME, 0}, {"F", FN, 0}}},
                    ChoiceCase{"S.P.F(X) IS NULL", Form::Expression, {{"S", T_TABLE_NAME, 0}, {"P", UNK, 0}, {"F", FN, 0}}},
                    ChoiceCase{"T.A + 1 IS NULL", Form::Expression, {}},
                    ChoiceCase{"T.A IS TRUE", Form::ChoiceError, {}},
                    ChoiceCase{"T. IS NULL", Form::ChoiceError, {}}));

INSTANTIATE_TEST_SUITE_P(
    FourAndFiveParts, IsNullChoice,
    testing::Values(
        // Four parts with identifiers last: schema, package and two names.
        ChoiceCase{"S.P.X.Y IS NULL", Form::Column, {{"S", SCHEMA, 0}, {"P", PKG, 0}, {"X", UNK, 0}, {"Y", UNK, 0}}},
        ChoiceCase{"S.P.X.Y (+) IS NULL", Form::Column, {{"S", SCHEMA, 0}, {"P", PKG, 0}}},
        ChoiceCase{"S.CASE.X.Y IS NULL", Form::Column, {{"CASE", PKG, 0}}},
        // A fourth part after a keyword third part, a fourth part that is no
        // identifier, a fifth part: no column reference, so expressions.
        ChoiceCase{"A.B.CASE.D IS NULL", Form::Either, {}},
        ChoiceCase{"A.B.C.CASE IS NULL", Form::Either, {}},
        ChoiceCase{"A.B.C.D.E IS NULL", Form::Either, {}},
        ChoiceCase{"A.B.C.D(X) IS NULL", Form::Expression, {{"A", T_TABLE_NAME, 0}, {"C", UNK, 0}, {"D", FN, 0}}},
        // After a keyword second part, four parts can be no column reference
        // and five no expression the choice knows.
        ChoiceCase{"A.CASE.C.D.E IS NULL", Form::ChoiceError, {}},
        // One sign only after four parts: the second is left unread.
        ChoiceCase{"A.B.C.D (+) (+) IS NULL", Form::FormError, {}}));

INSTANTIATE_TEST_SUITE_P(
    Words, IsNullChoice,
    testing::Values(ChoiceCase{"A IS", Form::ChoiceError, {}}, ChoiceCase{"A IS NOT", Form::ChoiceError, {}},
                    ChoiceCase{"A IS NOT TRUE", Form::ChoiceError, {}},
                    ChoiceCase{"A IS NOT NOT NULL", Form::ChoiceError, {}},
                    ChoiceCase{"A IS NOT SELECT", Form::ChoiceError, {}},
                    ChoiceCase{"SELECT IS NULL", Form::ChoiceError, {}},
                    ChoiceCase{") IS NULL", Form::ChoiceError, {}},
                    ChoiceCase{"A + 1 IS TRUE", Form::Either, {}}));

TEST(IsNull, WordsAreMarked)
{
    for (const char *text : {"A IS NOT NULL", "A + 1 IS NOT NAN", "A IS NOT INFINITE"}) {
        SqlRuleRun r(text);
        Outcome o = describe(r, r.parser()->is_null_condition(r.parser()).tree);
        ASSERT_EQ(o.errors, 0u) << text;
        const Token *is = token(o, "IS");
        EXPECT_EQ(is->type, static_cast<ANTLR3_UINT32>(T_RESERVED));
        EXPECT_EQ(is->user1, static_cast<ANTLR3_UINT32>(T_OPERATOR_UNARY));
        for (const Token *part : std::vector<const Token *>{token(o, "NOT"), &o.tokens.back()}) {
            EXPECT_EQ(part->type, static_cast<ANTLR3_UINT32>(T_RESERVED)) << part->text;
            EXPECT_EQ(part->user1, static_cast<ANTLR3_UINT32>(T_OPERATOR_PART)) << part->text;
        }
    }
    // The operand NULL of NULL IS NULL is a word as well.
    SqlRuleRun r("NULL IS NULL");
    Outcome o = describe(r, r.parser()->is_null_condition(r.parser()).tree);
    ASSERT_EQ(o.errors, 0u);
    for (const Token &t : o.tokens) EXPECT_EQ(t.type, static_cast<ANTLR3_UINT32>(T_RESERVED)) << t.text;
    EXPECT_EQ(o.tokens[0].user1, static_cast<ANTLR3_UINT32>(T_OPERATOR_PART));
}

TEST(IsNull, TheTreeIsTheFlatListOfItsTokens)
{
    struct Case {
        const char *text, *texts;
    } cases[] = {
        {"A IS NULL", "A IS NULL"},
        {"T.A IS NOT NAN", "T . A IS NOT NAN"},
        {"A (+) IS NULL", "A ( + ) IS NULL"},
        {"A (+) (+) IS NULL", "A ( + ) ( + ) IS NULL"},
        {"S.P.X.Y (+) IS NOT INFINITE", "S . P . X . Y ( + ) IS NOT INFINITE"},
        {"F(X) + 1 IS NULL", "F ( X ) + 1 IS NULL"},
    };
    for (const Case &c : cases) {
        SqlRuleRun r(c.text);
        Outcome o = describe(r, r.parser()->is_null_condition(r.parser()).tree);
        EXPECT_EQ(o.errors, 0u) << c.text;
        EXPECT_EQ(o.texts, c.texts) << c.text;
        EXPECT_TRUE(o.tree->isNilNode(o.tree)) << c.text;
    }
}

// While speculating the rule builds nothing, marks nothing and reports
// nothing; a failure only sets the flag.
TEST(IsNull, ATrialLeavesTheTokensAsTheyWere)
{
    struct Case {
        const char *text;
        bool matches;
    } cases[] = {{"T.A IS NOT NULL", true}, {"A + 1 IS NAN", true}, {"A IS TRUE", false},
                 {"A.CASE.C.D.E IS NULL", false}, {"NULL (X) IS NULL", false}};
    for (const Case &c : cases) {
        SqlRuleRun r(c.text);
        r.state()->backtracking = 1;
        pANTLR3_BASE_TREE tree = r.parser()->is_null_condition(r.parser()).tree;
        EXPECT_EQ(!r.state()->failed, c.matches) << c.text;
        EXPECT_EQ(tree, nullptr) << c.text;
        EXPECT_TRUE(r.reports().empty()) << c.text;
        for (const Token &t : r.tokens()) {
            EXPECT_NE(t.type, static_cast<ANTLR3_UINT32>(T_RESERVED)) << c.text;
            EXPECT_EQ(t.user1, 0u) << c.text;
        }
    }
}

// Inside a whole condition the IS NULL form is tried like the others: a
// trial that fails on the word after IS reports nothing, and the next form
// that fits is taken.
TEST(IsNull, InAConditionTheOtherIsFormsFollow)
{
    struct Case {
        const char *text, *texts;
    } cases[] = {
        {"A.B IS NULL OR NULL (+) IS NOT NULL",
         "T_COND_OR_SEQ T_COND_AND_SEQ A . B IS NULL T_COND_OR OR T_COND_AND_SEQ NULL ( + ) IS NOT NULL"},
        {"A IS NOT OF (T)", "T_COND_OR_SEQ T_COND_AND_SEQ A IS NOT OF ( T )"},
        {"A IS NOT A SET", "T_COND_OR_SEQ T_COND_AND_SEQ A IS NOT A SET"},
        {"A IS EMPTY", "T_COND_OR_SEQ T_COND_AND_SEQ A IS EMPTY"},
        {"A IS ANY", "T_COND_OR_SEQ T_COND_AND_SEQ A IS ANY"},
        {"A IS PRESENT", "T_COND_OR_SEQ T_COND_AND_SEQ A IS PRESENT"},
    };
    for (const Case &c : cases) {
        SqlRuleRun r(c.text);
        Outcome o = describe(r, r.parser()->sql_condition(r.parser()).tree);
        EXPECT_EQ(o.errors, 0u) << c.text;
        EXPECT_EQ(o.texts, c.texts) << c.text;
    }
}

}  // namespace
