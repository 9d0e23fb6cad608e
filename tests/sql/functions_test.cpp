// The leaf rules of SQL expressions run one at a time: calls and their
// arguments, object access, simple operands, the simple CASE form, EXTRACT,
// datetime and interval literals, CLUSTER_SET, the aggregate and analytic
// forms and their windows. Datatypes and CAST have a suite of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "functions_test.h"

namespace {

using vostrel::sqltest::Mark;
using vostrel::sqltest::Outcome;
using vostrel::sqltest::isMismatch;
using vostrel::sqltest::run;
using vostrel::SqlRuleRun;

// COUNT's own token type, as the tables expect it to stay when a call or an object path takes
// COUNT as a name; aggregate_function_name instead reads COUNT as the keyword and leaves it
// T_RESERVED.
constexpr ANTLR3_UINT32 kCount = T__230;
// SQL's own token type, kept when SQL names a call or stands as a column; before an implicit
// cursor attribute SQL becomes T_RESERVED instead.
constexpr ANTLR3_UINT32 kSql = T__272;

// A table row: input, the tree's top-level elements, and the marks of the
// named tokens.
struct Case {
    // Input handed to the rule; a row passes only if the rule reads all of it.
    const char *text;
    // Top-level tree elements joined by single spaces, as Outcome::elements gives them; a subtree
    // shows only as its root, so an ordering inside a KEEP or WITHIN GROUP shows as
    // T_ORDER_BY_CLAUSE.
    const char *elements;
    // Marks that must appear in the run; tokens not listed are not checked, so an empty list
    // checks no mark at all.
    std::vector<Mark> marks;
};

// Google Test prints parameters and streamed failure messages through this operator, found by
// argument-dependent lookup, so every failure names its input in quotes.
std::ostream &operator<<(std::ostream &os, const Case &c) { return os << '"' << c.text << '"'; }

// An input the rule refuses: how many errors, and of what type (0 for a
// token that does not match, however the runtime recovers from it).
struct Refusal {
    // Input the rule must refuse with exactly one error and one report.
    const char *text;
    // Expected exception type of that report; 0 lets any report that isMismatch recognises pass.
    ANTLR3_UINT32 type;
};

// Same quoted printing as for Case, used by the refusal suites and by expectRefused's messages.
std::ostream &operator<<(std::ostream &os, const Refusal &c) { return os << '"' << c.text << '"'; }

// A template because each RULE lambda has a type of its own. A row is accepted only when all four
// hold: no errors, every token read, the expected elements, and each listed mark present.
template <class Rule>
void expectAccepted(const Case &c, Rule rule)
{
    Outcome o = run(c.text, rule);
    EXPECT_EQ(o.errors, 0u) << c;
    EXPECT_TRUE(o.atEnd) << c;
    EXPECT_EQ(o.elements, c.elements) << c;
    // Each mark is looked up on its own, so the order of the list does not matter, and a failure
    // names both the case and the mark that is absent.
    for (const Mark &m : c.marks) EXPECT_TRUE(o.hasMark(m)) << c << ": " << m;
}

// A row is refused only on exactly one error and one report; the report's type is compared only
// when the row names one.
template <class Rule>
void expectRefused(const Refusal &c, Rule rule)
{
    Outcome o = run(c.text, rule);
    // ASSERT returns from this helper alone, so a wrong count skips the type check below while the
    // calling test, and any loop in it, goes on.
    ASSERT_EQ(o.errors, 1u) << c;
    ASSERT_EQ(o.reports.size(), 1u) << c;
    // Type 0 rows accept any mismatch, whichever exception type the runtime's recovery produced;
    // the type actually seen is printed when the check fails.
    if (c.type == 0) {
        EXPECT_TRUE(isMismatch(o.reports[0])) << c << ": type " << o.reports[0].type;
    } else {
        EXPECT_EQ(o.reports[0].type, c.type) << c;
    }
}

// Wraps a rule in a non-capturing lambda that calls it through the parser's member pointer with
// the parser as its first argument, as the parser's rules are called throughout; the lambda
// returns whatever the rule returns.
#define RULE(name) [](pOracleSQLParser p) { return p->name(p); }

// ---------------------------------------------------------------------------
// Function calls.

class Calls : public testing::TestWithParam<Case> {};

TEST_P(Calls, FlatTreeAndNameMarks)
{
    // Each Calls row must parse whole through function_expression, with its listed marks.
    expectAccepted(GetParam(), RULE(function_expression));
}

// The marks show how a dotted head splits: with three names the first is a schema, the second a
// package, the last the function; with two, schema and function. A named argument's name is marked
// unknown.
INSTANTIATE_TEST_SUITE_P(
    FunctionExpression, Calls,
    testing::Values(
        Case{"F()", "F ( )", {{"F", ID, T_FUNCTION_NAME, 0}}},
        Case{"F(*)", "F ( * )", {{"F", ID, T_FUNCTION_NAME, 0}}},
        Case{"F(A + 1, -B)", "F ( A + 1 , - B )", {}},
        Case{"S.P.F(A => 1, 2)",
             "S . P . F ( A => 1 , 2 )",
             {{"S", ID, T_SCHEMA_NAME, 0},
              {"P", ID, T_PACKAGE_NAME, 0},
              {"F", ID, T_FUNCTION_NAME, 0},
              {"A", ID, T_UNKNOWN, 0}}},
        Case{"S.F(X)", "S . F ( X )", {{"S", ID, T_SCHEMA_NAME, 0}, {"F", ID, T_FUNCTION_NAME, 0}}},
        // Named and positional arguments in any order.
        Case{"F(1, B => 2, 3)", "F ( 1 , B => 2 , 3 )", {{"B", ID, T_UNKNOWN, 0}}},
        // A keyword token names a call like an ID; ROWID stays a reserved word.
        Case{"COUNT(X)", "COUNT ( X )", {{"COUNT", kCount, T_FUNCTION_NAME, 0}}},
        Case{"SQL(X)", "SQL ( X )", {{"SQL", kSql, T_FUNCTION_NAME, 0}}},
        Case{"ROWID(X)", "ROWID ( X )", {{"ROWID", T_RESERVED, T_RESERVED, 0}}},
        // A nested call is an argument like any other expression.
        Case{"F(G(1), (2))", "F ( G ( 1 ) , ( 2 ) )", {{"G", ID, T_FUNCTION_NAME, 0}}}));

// Input function_expression must refuse, each with one report.
class CallRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(CallRefusals, OneError)
{
    expectRefused(GetParam(), RULE(function_expression));
}

// Type 0 rows end where a parenthesis or argument is expected; the typed rows fail at the choice
// itself, before any token is matched.
INSTANTIATE_TEST_SUITE_P(
    FunctionExpression, CallRefusals,
    testing::Values(
        // The asterisk stands alone; a further argument is left to RPAREN.
        Refusal{"F(*, 1)", 0},
        Refusal{"F(DISTINCT X)", 0},
        // Only an ID names a parameter; the keyword starts an expression
        // that ARROW cannot continue.
        Refusal{"F(COUNT => 1)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        Refusal{"F", 0},
        Refusal{"F(X", 0},
        // Four names: the head is read as three parts and the third DOT
        // stands where the parenthesis belongs.
        Refusal{"A.B.C.D(X)", 0},
        Refusal{"A.5(X)", 0},
        Refusal{"5(X)", ANTLR3_NO_VIABLE_ALT_EXCEPTION}));

TEST(FunctionArgumentList, CalledOnNothingToReadIsNoViableAlternative)
{
    // A caller that enters the list unconditionally (REGEXP_LIKE) meets this
    // on empty parentheses; function calls never do.
    Outcome o = run(")", RULE(function_argument_list));
    // A lone closing parenthesis gives the list nothing it can begin with, so its one report is a
    // no-viable-alternative rather than a mismatch.
    ASSERT_EQ(o.reports.size(), 1u);
    EXPECT_EQ(o.reports[0].type, static_cast<ANTLR3_UINT32>(ANTLR3_NO_VIABLE_ALT_EXCEPTION));
}

TEST(ParenthesizedExpression, HoldsOneExpressionOnly)
{
    // A single expression, however compound, parses whole.
    Outcome o = run("(A + B)", RULE(parenthesized_expression));
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.elements, "( A + B )");

    // The expression ends at the comma, where the closing parenthesis is expected, so a list gives
    // one mismatch and not an error per item.
    Outcome list = run("(A, B)", RULE(parenthesized_expression));
    ASSERT_EQ(list.reports.size(), 1u);
    EXPECT_TRUE(isMismatch(list.reports[0]));
}

// ---------------------------------------------------------------------------
// Object access: a call reached through a dotted path.

class ObjectAccess : public testing::TestWithParam<Case> {};

TEST_P(ObjectAccess, FlatTreeAndPathMarks)
{
    // Each ObjectAccess row must parse whole through object_access_expression.
    expectAccepted(GetParam(), RULE(object_access_expression));
}

// The head of a path is marked as a table and the middle names as unknown, while the name before
// the parenthesis is the function; a call or a parenthesised expression may also head the path.
INSTANTIATE_TEST_SUITE_P(
    ObjectAccessExpression, ObjectAccess,
    testing::Values(
        Case{"PKG.F(X)", "PKG . F ( X )", {{"PKG", ID, T_TABLE_NAME, 0}, {"F", ID, T_FUNCTION_NAME, 0}}},
        Case{"T.A.B.F(1, 2)",
             "T . A . B . F ( 1 , 2 )",
             {{"T", ID, T_TABLE_NAME, 0}, {"A", ID, T_UNKNOWN, 0}, {"B", ID, T_UNKNOWN, 0}, {"F", ID, T_FUNCTION_NAME, 0}}},
        Case{"F(X).G(Y)", "F ( X ) . G ( Y )", {{"F", ID, T_FUNCTION_NAME, 0}, {"G", ID, T_FUNCTION_NAME, 0}}},
        // A keyword-token name ends the path; the final call qualifies by it.
        Case{"T.COUNT.F(X)",
             "T . COUNT . F ( X )",
             {{"T", ID, T_TABLE_NAME, 0}, {"COUNT", kCount, T_SCHEMA_NAME, 0}, {"F", ID, T_FUNCTION_NAME, 0}}},
        Case{"COUNT.F(X)", "COUNT . F ( X )", {{"COUNT", kCount, T_TABLE_NAME, 0}}},
        Case{"(A).F(X)", "( A ) . F ( X )", {}}));

TEST(ObjectAccess, EndsWithItsOneCall)
{
    // Only the head may be a call: the dot after t.f(x) is the caller's.
    Outcome o = run("T.F(X).G(Y)", RULE(object_access_expression));
    // No error and not at the end: the rule stopped cleanly after the first call, leaving ".G(Y)"
    // unread.
    EXPECT_EQ(o.errors, 0u);
    EXPECT_FALSE(o.atEnd);
    EXPECT_EQ(o.elements, "T . F ( X )");
}

class ObjectAccessRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(ObjectAccessRefusals, OneError)
{
    // Each row is refused with one report; only a leading number fails at the choice itself.
    expectRefused(GetParam(), RULE(object_access_expression));
}

INSTANTIATE_TEST_SUITE_P(ObjectAccessExpression, ObjectAccessRefusals,
                         testing::Values(
                             // A column reference is no object access.
                             Refusal{"T.A.B", 0}, Refusal{"C", 0},
                             // A plain call has no dot after it.
                             Refusal{"F(X)", 0}, Refusal{"5", ANTLR3_NO_VIABLE_ALT_EXCEPTION}));

// ---------------------------------------------------------------------------
// Simple operands.

class SimpleOperands : public testing::TestWithParam<Case> {};

TEST_P(SimpleOperands, FlatTreeAndMarks)
{
    // Each SimpleOperands row must parse whole through simple_expression.
    expectAccepted(GetParam(), RULE(simple_expression));
}

// The marks show each operand's reading: TRUE, FALSE, SYSDATE and DATE stay reserved words, NULL
// is an operator part, a qualifier before a dot is a used table alias, and literals carry no mark.
INSTANTIATE_TEST_SUITE_P(
    SimpleExpression, SimpleOperands,
    testing::Values(
        Case{"TRUE", "TRUE", {{"TRUE", T_RESERVED, T_RESERVED, 0}}},
        Case{"FALSE", "FALSE", {{"FALSE", T_RESERVED, T_RESERVED, 0}}},
        Case{"A", "A", {{"A", ID, T_COLUMN_NAME, 0}}},
        Case{"T.C", "T . C", {{"T", ID, T_TABLE_ALIAS, T_USE}, {"C", ID, T_COLUMN_NAME, 0}}},
        Case{"A(+)", "A ( + )", {{"A", ID, T_COLUMN_NAME, 0}}},
        // A keyword token is a column where one can follow it, and so is SQL
        // before anything but a cursor attribute.
        Case{"SQL", "SQL", {{"SQL", kSql, T_COLUMN_NAME, 0}}},
        Case{"TIMESTAMP", "TIMESTAMP", {{"TIMESTAMP", T__275, T_COLUMN_NAME, 0}}},
        Case{"NULL", "NULL", {{"NULL", T_RESERVED, T_OPERATOR_PART, 0}}},
        Case{"SYSDATE", "SYSDATE", {{"SYSDATE", T_RESERVED, T_RESERVED, 0}}},
        Case{":B", ":B", {{":B", BINDVAR, T_BINDVAR_NAME, 0}}},
        Case{"DATE '2001-01-01'", "DATE '2001-01-01'", {{"DATE", T_RESERVED, T_RESERVED, 0}}},
        Case{"TIMESTAMP '2001-01-01 00:00:00'", "TIMESTAMP '2001-01-01 00:00:00'",
             {{"TIMESTAMP", T_RESERVED, T_RESERVED, 0}}},
        Case{"'X'", "'X'", {{"'X'", QUOTED_STRING, 0, 0}}},
        Case{"5", "5", {{"5", NUMBER, 0, 0}}}));

TEST(SimpleOperands, ImplicitCursorAttributes)
{
    // Each implicit cursor attribute paired with the token type it must keep.
    const struct {
        const char *attribute;
        ANTLR3_UINT32 type;
    } attributes[] = {{"%FOUND", FOUND_ATTR},
                      {"%NOTFOUND", NOTFOUND_ATTR},
                      {"%ISOPEN", ISOPEN_ATTR},
                      {"%ROWCOUNT", ROWCOUNT_ATTR},
                      {"%BULK_ROWCOUNT", BULK_ROWCOUNT_ATTR}};
    for (const auto &a : attributes) {
        // text lives for the loop body; the elements string is a temporary whose c_str stays valid
        // until the end of the full expression, which covers the whole call below.
        std::string text = std::string("SQL") + a.attribute;
        // The attribute keeps its type and takes no mark.
        expectAccepted(Case{text.c_str(),
                            (std::string("SQL ") + a.attribute).c_str(),
                            {{"SQL", T_RESERVED, T_RESERVED, 0}, {a.attribute, a.type, 0, 0}}},
                       RULE(simple_expression));
    }
    // No other attribute follows SQL, and SQL before one is no column.
    expectRefused(Refusal{"SQL%TYPE", ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(simple_expression));
    expectRefused(Refusal{"SQL%CHARSET", ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(simple_expression));
}

TEST(SimpleOperands, ModelCellReference)
{
    // A model cell reference: a name, then a bracketed list of expressions.
    expectAccepted(Case{"M[1, 2]", "M [ 1 , 2 ]", {}}, RULE(simple_expression));
    // A bracket after a name is a cell reference or nothing: the column is
    // never tried, so a malformed reference is refused by the choice.
    for (const char *text : {"M[", "M[1", "M[]"}) {
        // Each of these fails at the choice, since a bracket after the name leaves only the cell
        // reference to try.
        expectRefused(Refusal{text, ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(simple_expression));
    }
}

TEST(SimpleOperands, BindVariableAsColonAndNumber)
{
    // ": 1" is two tokens, a colon and a number, and both carry the bind-variable name mark.
    expectAccepted(Case{": 1", ": 1", {{":", COLON, T_BINDVAR_NAME, 0}, {"1", NUMBER, T_BINDVAR_NAME, 0}}},
                   RULE(simple_expression));
}

TEST(SimpleOperands, QuotedStringsOfEitherKind)
{
    // A q-quoted string is one QSTRING token, kept whole with its inner quote, and takes no mark.
    expectAccepted(Case{"q'[it's]'", "q'[it's]'", {{"q'[it's]'", QSTRING, 0, 0}}}, RULE(simple_expression));
    // The q-quoted form also serves as a timestamp literal's string.
    expectAccepted(Case{"TIMESTAMP q'[2001-01-01]'", "TIMESTAMP q'[2001-01-01]'", {}}, RULE(simple_expression));
}

TEST(SimpleOperands, NameNeedsAFollowerThatCanEndAnOperand)
{
    // Checked on the token after the name, before the column is parsed: a
    // string, a number or a bracket cannot follow a column.
    for (const char *text : {"A 'X'", "A 5", "TIMESTAMP 5", "CASE 5"}) {
        // Each of these is refused at the choice, so exactly one no-viable-alternative is
        // reported.
        Outcome o = run(text, RULE(simple_expression));
        ASSERT_EQ(o.reports.size(), 1u) << text;
        EXPECT_EQ(o.reports[0].type, static_cast<ANTLR3_UINT32>(ANTLR3_NO_VIABLE_ALT_EXCEPTION)) << text;
    }
    // Every follower of the table ends the column, whatever it is.
    for (const char *text : {"A FROM", "A ,", "A )", "A ||", "A WHEN", "A NULLS", "A PRECEDING"}) {
        // Here the rule stops after the name: no error, and the follower is left unread.
        Outcome o = run(text, RULE(simple_expression));
        EXPECT_EQ(o.errors, 0u) << text;
        EXPECT_EQ(o.elements, "A") << text;
    }
}

TEST(SimpleOperands, DateLiteralTakesOnlyAString)
{
    // DATE is read as a literal whatever follows, so the string's absence
    // is reported by the literal.
    for (const char *text : {"DATE 5", "DATE :B"}) {
        // The missing string is a mismatched-set report from inside the literal, not a failure to
        // choose one.
        Outcome o = run(text, RULE(simple_expression));
        ASSERT_EQ(o.reports.size(), 1u) << text;
        EXPECT_EQ(o.reports[0].type, static_cast<ANTLR3_UINT32>(ANTLR3_MISMATCHED_SET_EXCEPTION)) << text;
    }
}

TEST(SimpleOperands, CommonOperandsAreChosenWithoutSpeculating)
{
    // Numbers, strings and booleans need no trial parse; a column one trial
    // of the column reference before it is read, not one per token that
    // could follow it.
    for (const char *text : {"5", "'X'", "TRUE"}) {
        // A count of zero shows no trial parse was made for a literal or boolean.
        EXPECT_EQ(run(text, RULE(simple_expression)).marks, 0u) << text;
    }
    for (const char *text : {"A FROM", "A AT", "A =", "A WHEN"}) {
        // The column rule run alone gives its own count c; choosing the column costs one trial
        // plus c inside it, and reading it costs c again, so with c = 2 the whole operand must
        // give 1 + 2 * 2 = 5.
        std::uint64_t column = run(text, RULE(column_spec)).marks;
        EXPECT_EQ(run(text, RULE(simple_expression)).marks, 1 + 2 * column) << text;
    }
}

TEST(DatetimeLiteral, KeywordAndAnyString)
{
    // The string's content is not checked: any quoted string follows the keyword.
    expectAccepted(Case{"DATE 'not a date'", "DATE 'not a date'", {{"DATE", T_RESERVED, T_RESERVED, 0}}},
                   RULE(datetime_literal));
    // A name that is no datetime keyword has no alternative in this rule.
    expectRefused(Refusal{"X '2001-01-01'", ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(datetime_literal));
    // TIMESTAMP is taken as the literal's keyword, so the number is a mismatched set where the
    // string belongs.
    expectRefused(Refusal{"TIMESTAMP 5", ANTLR3_MISMATCHED_SET_EXCEPTION}, RULE(datetime_literal));
}

// ---------------------------------------------------------------------------
// The simple CASE form and ELSE.

TEST(SimpleCase, OperandAndWhenGroups)
{
    // WHEN and THEN stay reserved words.
    expectAccepted(Case{"A WHEN 1 THEN 'X'",
                        "A WHEN 1 THEN 'X'",
                        {{"WHEN", T_RESERVED, T_RESERVED, 0}, {"THEN", T_RESERVED, T_RESERVED, 0}}},
                   RULE(simple_case_expression));
    // Several WHEN groups follow one another with nothing between them.
    expectAccepted(Case{"A WHEN 1 THEN 'X' WHEN 2 THEN 'Y'", "A WHEN 1 THEN 'X' WHEN 2 THEN 'Y'", {}},
                   RULE(simple_case_expression));
    // Operand, values and results are whole expressions.
    expectAccepted(Case{"A + 1 WHEN B * 2 THEN C || 'X'", "A + 1 WHEN B * 2 THEN C || 'X'", {}},
                   RULE(simple_case_expression));
}

TEST(SimpleCase, ElseAndEndAreTheCallers)
{
    // The rule stops before ELSE with no error; ELSE and END are read by other rules.
    Outcome o = run("A WHEN 1 THEN 'X' ELSE 'Z' END", RULE(simple_case_expression));
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.elements, "A WHEN 1 THEN 'X'");
    // else_clause alone takes ELSE and one expression, with ELSE a reserved word.
    expectAccepted(Case{"ELSE 'Z'", "ELSE 'Z'", {{"ELSE", T_RESERVED, T_RESERVED, 0}}}, RULE(else_clause));
}

TEST(SimpleCase, Refusals)
{
    // No WHEN group after the operand.
    for (const char *text : {"A END", "A ELSE 'Z' END"}) {
        // At least one WHEN group is required, so a missing one is an early exit.
        expectRefused(Refusal{text, ANTLR3_EARLY_EXIT_EXCEPTION}, RULE(simple_case_expression));
    }
    // A value is an expression: the comparison stops it before THEN.
    expectRefused(Refusal{"A WHEN B > 1 THEN 2", 0}, RULE(simple_case_expression));
    // ELSE with no expression after it has no alternative.
    expectRefused(Refusal{"ELSE END", ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(else_clause));
}

// ---------------------------------------------------------------------------
// EXTRACT.

TEST(Extract, EveryUnit)
{
    // All ten units are accepted, each staying a reserved word like EXTRACT and FROM.
    for (const char *unit : {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND", "TIMEZONE_HOUR", "TIMEZONE_MINUTE",
                             "TIMEZONE_REGION", "TIMEZONE_ABBR"}) {
        std::string text = std::string("EXTRACT(") + unit + " FROM D)";
        // As with the cursor attributes, the temporary elements string lasts through this call.
        expectAccepted(Case{text.c_str(),
                            (std::string("EXTRACT ( ") + unit + " FROM D )").c_str(),
                            {{"EXTRACT", T_RESERVED, T_RESERVED, 0},
                             {unit, T_RESERVED, T_RESERVED, 0},
                             {"FROM", T_RESERVED, T_RESERVED, 0}}},
                       RULE(extract_function));
    }
    // The source after FROM is a whole expression.
    expectAccepted(Case{"EXTRACT(YEAR FROM A + B)", "EXTRACT ( YEAR FROM A + B )", {}}, RULE(extract_function));
}

TEST(Extract, UnitWordsInAnyCase)
{
    for (const char *text : {"extract(year from d)", "Extract(Timezone_Hour From d)"}) {
        // The third argument to run is true in each test whose input is in lower or mixed case.
        Outcome o = run(text, RULE(extract_function), true);
        EXPECT_EQ(o.errors, 0u) << text;
        EXPECT_TRUE(o.atEnd) << text;
    }
}

TEST(Extract, Refusals)
{
    // A unit outside the list, a number or a literal where the unit belongs are all refused at the
    // choice.
    expectRefused(Refusal{"EXTRACT(WEEK FROM D)", ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(extract_function));
    expectRefused(Refusal{"EXTRACT(5 FROM D)", ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(extract_function));
    expectRefused(Refusal{"EXTRACT(DATE '2001-01-01' FROM D)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                  RULE(extract_function));
    // A missing FROM is a mismatch after the unit.
    expectRefused(Refusal{"EXTRACT(YEAR D)", 0}, RULE(extract_function));
}

// ---------------------------------------------------------------------------
// Interval literals.

class Intervals : public testing::TestWithParam<Case> {};

// Each Intervals row must parse whole through interval_literal.
TEST_P(Intervals, FlatTree) { expectAccepted(GetParam(), RULE(interval_literal)); }

// The rows show the value may be any string or a bind variable, and precision groups of one or two
// numbers follow a leading unit; only the year-month or day-second kind of the two units is
// checked.
INSTANTIATE_TEST_SUITE_P(
    IntervalLiteral, Intervals,
    testing::Values(
        Case{"INTERVAL '1-2' YEAR TO MONTH",
             "INTERVAL '1-2' YEAR TO MONTH",
             {{"INTERVAL", T_RESERVED, T_RESERVED, 0},
              {"YEAR", T_RESERVED, T_RESERVED, 0},
              {"TO", T_RESERVED, T_RESERVED, 0},
              {"MONTH", T_RESERVED, T_RESERVED, 0},
              {"'1-2'", QUOTED_STRING, 0, 0}}},
        Case{"INTERVAL '3' YEAR(3) TO MONTH", "INTERVAL '3' YEAR ( 3 ) TO MONTH", {}},
        // Any unit of a kind on either side of TO.
        Case{"INTERVAL '1' MONTH TO YEAR", "INTERVAL '1' MONTH TO YEAR", {}},
        Case{"INTERVAL '1' YEAR TO YEAR", "INTERVAL '1' YEAR TO YEAR", {}},
        Case{"INTERVAL '4 5:12:10.222' DAY TO SECOND(3)", "INTERVAL '4 5:12:10.222' DAY TO SECOND ( 3 )", {}},
        Case{"INTERVAL '30.12345' SECOND(2, 4)", "INTERVAL '30.12345' SECOND ( 2 , 4 )", {}},
        Case{"INTERVAL '1' DAY(2, 3)", "INTERVAL '1' DAY ( 2 , 3 )", {}},
        Case{"INTERVAL '1' HOUR TO MINUTE(3)", "INTERVAL '1' HOUR TO MINUTE ( 3 )", {}},
        Case{"INTERVAL '1' SECOND TO DAY", "INTERVAL '1' SECOND TO DAY", {}},
        Case{"INTERVAL 'abc' YEAR", "INTERVAL 'abc' YEAR", {}},
        // Bind variables for the value and every precision.
        Case{"INTERVAL :V DAY(:P, :Q) TO SECOND(:R)",
             "INTERVAL :V DAY ( :P , :Q ) TO SECOND ( :R )",
             {{":V", BINDVAR, T_BINDVAR_NAME, 0}, {":R", BINDVAR, T_BINDVAR_NAME, 0}}},
        Case{"INTERVAL '1' YEAR(:P)", "INTERVAL '1' YEAR ( :P )", {}}));

TEST(Intervals, UnitWordsInAnyCaseAndEitherString)
{
    // The q-quoted value keeps its QSTRING type and takes no mark.
    expectAccepted(Case{"INTERVAL q'[1]' DAY TO SECOND(2)", "INTERVAL q'[1]' DAY TO SECOND ( 2 )",
                        {{"q'[1]'", QSTRING, 0, 0}}},
                   RULE(interval_literal));
    // Mixed-case unit words keep their spelling in the elements and are still marked as reserved
    // words.
    Outcome o = run("interval '1' Day to second(2)", RULE(interval_literal), true);
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.elements, "interval '1' Day to second ( 2 )");
    EXPECT_TRUE(o.hasMark({"Day", T_RESERVED, T_RESERVED, 0}));
}

TEST(Intervals, ParenthesisThatOpensNoPrecisionIsLeftToTheCaller)
{
    struct Row {
        const char *text;
        const char *elements;
    };
    for (const Row &r : {
             // An end YEAR or MONTH takes no precision.
             Row{"INTERVAL '1' YEAR TO MONTH(2)", "INTERVAL '1' YEAR TO MONTH"},
             Row{"INTERVAL '1' DAY (:X, Y", "INTERVAL '1' DAY"},
             Row{"INTERVAL '1' DAY (:X Y", "INTERVAL '1' DAY"},
             Row{"INTERVAL '1' DAY (+)", "INTERVAL '1' DAY"},
             Row{"INTERVAL '1' DAY TO HOUR (:X +", "INTERVAL '1' DAY TO HOUR"},
         }) {
        // No error and not at the end: each literal stops before a parenthesis that begins no
        // valid precision group.
        Outcome o = run(r.text, RULE(interval_literal));
        EXPECT_EQ(o.errors, 0u) << r.text;
        EXPECT_FALSE(o.atEnd) << r.text;
        EXPECT_EQ(o.elements, r.elements) << r.text;
    }
}

class IntervalRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(IntervalRefusals, OneError) { expectRefused(GetParam(), RULE(interval_literal)); }

// Two typed rows fail at the choice; a group entered on its number and not closed gives one
// mismatch instead.
INSTANTIATE_TEST_SUITE_P(
    IntervalLiteral, IntervalRefusals,
    testing::Values(
        // Units of the two kinds do not mix, and WEEK is none.
        Refusal{"INTERVAL '1' YEAR TO SECOND", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        Refusal{"INTERVAL '1' DAY TO MONTH", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        Refusal{"INTERVAL '1' WEEK", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        Refusal{"INTERVAL 5 DAY", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        Refusal{"INTERVAL '1', 2", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        // A year-month unit before a parenthesis that opens no precision
        // makes no literal.
        Refusal{"INTERVAL '1' YEAR (+)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        // A group entered on its number must close.
        Refusal{"INTERVAL '1' DAY (5 X", 0},
        Refusal{"INTERVAL '1' DAY (5, X)", ANTLR3_NO_VIABLE_ALT_EXCEPTION}));

// ---------------------------------------------------------------------------
// CLUSTER_SET.

class ClusterSet : public testing::TestWithParam<Case> {};

TEST_P(ClusterSet, FlatTree)
{
    // Accepted rows go through data_mining_function, which must choose CLUSTER_SET; the marks show
    // the model name read as a column, and a qualifier as a used table alias.
    expectAccepted(GetParam(), RULE(data_mining_function));
}

INSTANTIATE_TEST_SUITE_P(DataMiningFunction, ClusterSet,
                         testing::Values(Case{"CLUSTER_SET(M USING *)",
                                              "CLUSTER_SET ( M USING * )",
                                              {{"CLUSTER_SET", T_RESERVED, T_RESERVED, 0},
                                               {"USING", T_RESERVED, T_RESERVED, 0},
                                               {"M", ID, T_COLUMN_NAME, 0}}},
                                         Case{"CLUSTER_SET(S.M, 3 USING A, B)",
                                              "CLUSTER_SET ( S . M , 3 USING A , B )",
                                              {{"S", ID, T_TABLE_ALIAS, T_USE}, {"B", ID, T_COLUMN_NAME, 0}}},
                                         Case{"CLUSTER_SET(M, K, 5 USING *)", "CLUSTER_SET ( M , K , 5 USING * )",
                                              {{"K", ID, T_COLUMN_NAME, 0}}}));

class ClusterSetRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(ClusterSetRefusals, OneError)
{
    // Refusals call cluster_set_function directly, so each expected error is that rule's own.
    expectRefused(GetParam(), RULE(cluster_set_function));
}

// A second number, or a string, gives a mismatch where USING belongs; the others fail at a choice.
INSTANTIATE_TEST_SUITE_P(DataMiningFunction, ClusterSetRefusals,
                         testing::Values(
                             // The number comes last.
                             Refusal{"CLUSTER_SET(M, 5, 6 USING *)", 0},
                             Refusal{"CLUSTER_SET(M, 'X' USING *)", 0},
                             Refusal{"CLUSTER_SET(M USING)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                             Refusal{"CLUSTER_SET(M 5 USING *)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                             Refusal{"CLUSTER_SET(M USING A,)", ANTLR3_NO_VIABLE_ALT_EXCEPTION}));

// ---------------------------------------------------------------------------
// Aggregate function names.

TEST(AggregateFunctionName, CountIsTheKeyword)
{
    // As the aggregate's name, COUNT becomes a reserved word rather than keeping kCount.
    expectAccepted(Case{"COUNT", "COUNT", {{"COUNT", T_RESERVED, T_RESERVED, 0}}}, RULE(aggregate_function_name));
    // COUNT cannot qualify a name: the dot is left to the caller.
    Outcome o = run("COUNT.F", RULE(aggregate_function_name));
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.elements, "COUNT");
    EXPECT_FALSE(o.atEnd);
}

TEST(AggregateFunctionName, QualifiedNames)
{
    expectAccepted(Case{"SUM", "SUM", {{"SUM", ID, T_FUNCTION_NAME, 0}}}, RULE(aggregate_function_name));
    // A three-part name marks schema, package and function, as a call's head does.
    expectAccepted(Case{"APP.STATS.MY_AGG",
                        "APP . STATS . MY_AGG",
                        {{"APP", ID, T_SCHEMA_NAME, 0},
                         {"STATS", ID, T_PACKAGE_NAME, 0},
                         {"MY_AGG", ID, T_FUNCTION_NAME, 0}}},
                   RULE(aggregate_function_name));
    // ROWID is accepted as a name and stays a reserved word.
    expectAccepted(Case{"ROWID", "ROWID", {{"ROWID", T_RESERVED, T_RESERVED, 0}}}, RULE(aggregate_function_name));
    expectRefused(Refusal{"5", ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(aggregate_function_name));
    // A name followed by a comma is refused at the choice, as a number is.
    expectRefused(Refusal{"SUM,", ANTLR3_NO_VIABLE_ALT_EXCEPTION}, RULE(aggregate_function_name));
}

// ---------------------------------------------------------------------------
// Windows.

class Windows : public testing::TestWithParam<Case> {};

TEST_P(Windows, FlatTree)
{
    // Each Windows row must parse whole through windowing_clause.
    expectAccepted(GetParam(), RULE(windowing_clause));
}

// BETWEEN is marked as a binary operator; every other window word stays a reserved word.
INSTANTIATE_TEST_SUITE_P(
    WindowingClause, Windows,
    testing::Values(
        Case{"ROWS UNBOUNDED PRECEDING",
             "ROWS UNBOUNDED PRECEDING",
             {{"ROWS", T_RESERVED, T_RESERVED, 0},
              {"UNBOUNDED", T_RESERVED, T_RESERVED, 0},
              {"PRECEDING", T_RESERVED, T_RESERVED, 0}}},
        Case{"ROWS BETWEEN CURRENT ROW AND 3 FOLLOWING",
             "ROWS BETWEEN CURRENT ROW AND 3 FOLLOWING",
             {{"BETWEEN", T_RESERVED, T_OPERATOR_BINARY, 0},
              {"CURRENT", T_RESERVED, T_RESERVED, 0},
              {"ROW", T_RESERVED, T_RESERVED, 0},
              {"AND", T_RESERVED, T_RESERVED, 0},
              {"FOLLOWING", T_RESERVED, T_RESERVED, 0}}},
        // The bounds are not compared.
        Case{"ROWS UNBOUNDED FOLLOWING", "ROWS UNBOUNDED FOLLOWING", {}},
        Case{"ROWS BETWEEN UNBOUNDED FOLLOWING AND UNBOUNDED PRECEDING",
             "ROWS BETWEEN UNBOUNDED FOLLOWING AND UNBOUNDED PRECEDING", {}},
        Case{"RANGE 5 FOLLOWING", "RANGE 5 FOLLOWING", {{"RANGE", T_RESERVED, T_RESERVED, 0}}},
        Case{"ROWS CURRENT ROW", "ROWS CURRENT ROW", {}},
        // A bound's expression is a whole expression.
        Case{"ROWS A + 1 PRECEDING", "ROWS A + 1 PRECEDING", {}},
        Case{"RANGE INTERVAL '1' DAY PRECEDING", "RANGE INTERVAL '1' DAY PRECEDING", {}}));

class WindowRefusals : public testing::TestWithParam<Refusal> {};

// Each WindowRefusals row is refused with one report.
TEST_P(WindowRefusals, OneError) { expectRefused(GetParam(), RULE(windowing_clause)); }

// A bound missing its direction or with the wrong word fails at a choice; CURRENT without ROW is a
// mismatch.
INSTANTIATE_TEST_SUITE_P(WindowingClause, WindowRefusals,
                         testing::Values(Refusal{"ROWS PRECEDING", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                                         Refusal{"ROWS BETWEEN 1 PRECEDING AND FOLLOWING",
                                                 ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                                         // Each bound needs its own direction.
                                         Refusal{"ROWS BETWEEN 1 AND 2 PRECEDING", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                                         Refusal{"ROWS UNBOUNDED ROW", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                                         Refusal{"ROWS 5 ROW", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                                         Refusal{"ROWS CURRENT 5", 0},
                                         Refusal{"PARTITION BY A", ANTLR3_NO_VIABLE_ALT_EXCEPTION}));

// ---------------------------------------------------------------------------
// The hypothetical-set forms of PERCENT_RANK and DENSE_RANK: their ordering
// is matched word by word and makes no ORDER BY node.

class RankAggregates : public testing::TestWithParam<Case> {};

TEST_P(RankAggregates, FlatTree)
{
    const Case &c = GetParam();
    // A starts-with test: rows whose text begins with DENSE run through dense_rank_aggregate, all
    // others through percent_rank_aggregate.
    if (std::string(c.text).rfind("DENSE", 0) == 0) {
        expectAccepted(c, RULE(dense_rank_aggregate));
    } else {
        expectAccepted(c, RULE(percent_rank_aggregate));
    }
}

// In every row the ordering's words stay reserved words and show as plain elements, with no
// T_ORDER_BY_CLAUSE node.
INSTANTIATE_TEST_SUITE_P(
    RankAggregateForms, RankAggregates,
    testing::Values(
        Case{"PERCENT_RANK(1) WITHIN GROUP (ORDER BY SAL)",
             "PERCENT_RANK ( 1 ) WITHIN GROUP ( ORDER BY SAL )",
             {{"PERCENT_RANK", T_RESERVED, T_RESERVED, 0},
              {"WITHIN", T_RESERVED, T_RESERVED, 0},
              {"GROUP", T_RESERVED, T_RESERVED, 0},
              {"ORDER", T_RESERVED, T_RESERVED, 0},
              {"BY", T_RESERVED, T_RESERVED, 0}}},
        Case{"DENSE_RANK(1000, 500) WITHIN GROUP (ORDER BY SAL DESC NULLS LAST, COMM)",
             "DENSE_RANK ( 1000 , 500 ) WITHIN GROUP ( ORDER BY SAL DESC NULLS LAST , COMM )",
             {{"DENSE_RANK", T_RESERVED, T_RESERVED, 0}, {"NULLS", T_RESERVED, T_RESERVED, 0}}},
        // The arguments may stand in one more pair of parentheses, and their
        // number is not compared with the ordering's.
        Case{"PERCENT_RANK((1000, 500)) WITHIN GROUP (ORDER BY SAL, COMM)",
             "PERCENT_RANK ( ( 1000 , 500 ) ) WITHIN GROUP ( ORDER BY SAL , COMM )", {}},
        Case{"PERCENT_RANK(1, 2) WITHIN GROUP (ORDER BY SAL ASC NULLS FIRST)",
             "PERCENT_RANK ( 1 , 2 ) WITHIN GROUP ( ORDER BY SAL ASC NULLS FIRST )", {}},
        Case{"DENSE_RANK(1) WITHIN GROUP (ORDER BY A, B DESC, C NULLS FIRST)",
             "DENSE_RANK ( 1 ) WITHIN GROUP ( ORDER BY A , B DESC , C NULLS FIRST )", {}}));

TEST(RankAggregates, WordsInAnyCase)
{
    // Lower-case words are still marked as reserved words.
    Outcome o = run("percent_rank(1) within group (order by sal)", RULE(percent_rank_aggregate), true);
    EXPECT_EQ(o.errors, 0u);
    EXPECT_TRUE(o.atEnd);
    EXPECT_TRUE(o.hasMark({"within", T_RESERVED, T_RESERVED, 0}));
    Outcome d = run("Dense_Rank(1) WITHIN GROUP (ORDER BY SAL)", RULE(dense_rank_aggregate), true);
    EXPECT_EQ(d.errors, 0u);
    EXPECT_TRUE(d.atEnd);
    // LISTAGG's WITHIN GROUP and OVER parts also read in lower case.
    Outcome l = run("listagg(x) within group (order by x) over (partition by d)", RULE(listagg_function), true);
    EXPECT_EQ(l.errors, 0u);
    EXPECT_TRUE(l.atEnd);
}

class RankAggregateRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(RankAggregateRefusals, OneError)
{
    // Every refusal runs through percent_rank_aggregate, so the DENSE_RANK row fails the predicate
    // on its first word.
    expectRefused(GetParam(), RULE(percent_rank_aggregate));
}

// Most rows end where the closing parenthesis is expected, hence type 0; a misspelt WITHIN or a
// wrong function word fails a predicate.
INSTANTIATE_TEST_SUITE_P(
    RankAggregateForms, RankAggregateRefusals,
    testing::Values(
        Refusal{"PERCENT_RANK() WITHIN GROUP (ORDER BY SAL)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        // An item takes one direction, then one NULLS group, in that order;
        // whatever else follows is where the parenthesis belongs.
        Refusal{"PERCENT_RANK(1) WITHIN GROUP (ORDER BY SAL ASC DESC)", 0},
        Refusal{"PERCENT_RANK(1) WITHIN GROUP (ORDER BY SAL NULLS FIRST NULLS LAST)", 0},
        Refusal{"PERCENT_RANK(1) WITHIN GROUP (ORDER BY SAL NULLS FIRST DESC)", 0},
        Refusal{"PERCENT_RANK(1) WITHIN GROUP (ORDER BY SAL NULLS )", 0},
        // A further item is taken only whole: the list ends at the comma.
        Refusal{"PERCENT_RANK(1) WITHIN GROUP (ORDER BY SAL, COMM NULLS )", 0},
        Refusal{"PERCENT_RANK(1) WITHIN GROUP (ORDER BY SAL, )", 0},
        Refusal{"PERCENT_RANK(1) WITHIN GROUP (ORDER BY SAL", 0},
        Refusal{"PERCENT_RANK(1) WITHIN GROUP (ORDER SIBLINGS BY SAL)", 0},
        // A parenthesised first argument is the whole list.
        Refusal{"PERCENT_RANK((1)+2) WITHIN GROUP (ORDER BY SAL)", 0},
        Refusal{"PERCENT_RANK(1) WITHOUT GROUP (ORDER BY SAL)", ANTLR3_FAILED_PREDICATE_EXCEPTION},
        Refusal{"DENSE_RANK(1) WITHIN GROUP (ORDER BY SAL)", ANTLR3_FAILED_PREDICATE_EXCEPTION}));

// ---------------------------------------------------------------------------
// FIRST and LAST aggregates.

class FirstLast : public testing::TestWithParam<Case> {};

TEST_P(FirstLast, FlatTreeWithOrderByNode)
{
    // Unlike the rank forms, the KEEP ordering becomes a T_ORDER_BY_CLAUSE node.
    expectAccepted(GetParam(), RULE(first_last_aggregate));
}

// The argument takes an optional DISTINCT, ALL or UNIQUE; the OVER part may be empty, hold a
// partition or hold an ordering.
INSTANTIATE_TEST_SUITE_P(
    FirstLastAggregate, FirstLast,
    testing::Values(
        Case{"MIN(SAL) KEEP (DENSE_RANK FIRST ORDER BY HIREDATE)",
             "MIN ( SAL ) KEEP ( DENSE_RANK FIRST T_ORDER_BY_CLAUSE )",
             {{"MIN", ID, T_FUNCTION_NAME, 0},
              {"KEEP", T_RESERVED, T_RESERVED, 0},
              {"DENSE_RANK", T_RESERVED, T_RESERVED, 0},
              {"FIRST", T_RESERVED, T_RESERVED, 0}}},
        Case{"COUNT(*) KEEP (DENSE_RANK LAST ORDER BY X)",
             "COUNT ( * ) KEEP ( DENSE_RANK LAST T_ORDER_BY_CLAUSE )",
             {{"COUNT", T_RESERVED, T_RESERVED, 0}, {"LAST", T_RESERVED, T_RESERVED, 0}}},
        Case{"SUM(DISTINCT X) KEEP (DENSE_RANK LAST ORDER BY Y DESC) OVER (PARTITION BY Z)",
             "SUM ( DISTINCT X ) KEEP ( DENSE_RANK LAST T_ORDER_BY_CLAUSE ) OVER ( PARTITION BY Z )",
             {{"DISTINCT", T_RESERVED, T_RESERVED, 0}, {"OVER", T_RESERVED, T_RESERVED, 0}}},
        Case{"MAX(ALL X) KEEP (DENSE_RANK FIRST ORDER BY Y) OVER ()",
             "MAX ( ALL X ) KEEP ( DENSE_RANK FIRST T_ORDER_BY_CLAUSE ) OVER ( )",
             {{"ALL", T_RESERVED, T_OPERATOR_PART, 0}}},
        Case{"S.P.F(UNIQUE X) KEEP (DENSE_RANK FIRST ORDER BY Y) OVER (ORDER BY Z)",
             "S . P . F ( UNIQUE X ) KEEP ( DENSE_RANK FIRST T_ORDER_BY_CLAUSE ) OVER ( T_ORDER_BY_CLAUSE )",
             {{"S", ID, T_SCHEMA_NAME, 0}, {"P", ID, T_PACKAGE_NAME, 0}}}));

TEST(FirstLast, OrderByNodeHoldsTheOrdering)
{
    Outcome o = run("MIN(SAL) KEEP (DENSE_RANK FIRST ORDER BY HIREDATE DESC)", RULE(first_last_aggregate));
    // Each line holds two numbers and a token; the T_ORDER_BY_CLAUSE node and the ordering's words
    // sit at depth 2 under it, and every other token at depth 1.
    EXPECT_EQ(o.listing,
              "1\t1\tMIN\n1\t1\t(\n1\t1\tSAL\n1\t1\t)\n1\t1\tKEEP\n1\t1\t(\n1\t1\tDENSE_RANK\n1\t1\tFIRST\n"
              "0\t2\tT_ORDER_BY_CLAUSE\n1\t2\tORDER\n1\t2\tBY\n1\t2\tHIREDATE\n1\t2\tDESC\n1\t1\t)\n");
}

TEST(FirstLast, OverPartIsChosenByItsShape)
{
    // A window right after OVER ( is no analytic clause start: the rule
    // ends before OVER.
    Outcome o = run("MIN(X) KEEP (DENSE_RANK FIRST ORDER BY Y) OVER (ROWS UNBOUNDED PRECEDING)",
                    RULE(first_last_aggregate));
    // The rule ends cleanly before OVER, leaving the OVER part for its caller.
    EXPECT_EQ(o.errors, 0u);
    EXPECT_FALSE(o.atEnd);
    EXPECT_EQ(o.elements, "MIN ( X ) KEEP ( DENSE_RANK FIRST T_ORDER_BY_CLAUSE )");
    // Another word of that shape enters the part, and is refused as OVER.
    Outcome other = run("MIN(X) KEEP (DENSE_RANK FIRST ORDER BY Y) OVERX (PARTITION BY Z)", RULE(first_last_aggregate));
    // The misspelt word is refused by k_over's predicate, with one report.
    ASSERT_EQ(other.reports.size(), 1u);
    EXPECT_EQ(other.reports[0].type, static_cast<ANTLR3_UINT32>(ANTLR3_FAILED_PREDICATE_EXCEPTION));
    EXPECT_EQ(other.reports[0].ruleName, "k_over");
}

class FirstLastRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(FirstLastRefusals, OneError)
{
    // Each FirstLastRefusals row is refused with one report.
    expectRefused(GetParam(), RULE(first_last_aggregate));
}

// RANK and HOLD fail a predicate, NEXT fails a choice; a second argument or a missing ordering is
// a mismatch.
INSTANTIATE_TEST_SUITE_P(FirstLastAggregate, FirstLastRefusals,
                         testing::Values(Refusal{"MIN() KEEP (DENSE_RANK FIRST ORDER BY Y)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                                         // One argument only.
                                         Refusal{"MIN(X, Y) KEEP (DENSE_RANK FIRST ORDER BY Y)", 0},
                                         Refusal{"MIN(X) KEEP (RANK FIRST ORDER BY Y)", ANTLR3_FAILED_PREDICATE_EXCEPTION},
                                         Refusal{"MIN(X) KEEP (DENSE_RANK NEXT ORDER BY Y)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                                         Refusal{"MIN(X) KEEP (DENSE_RANK FIRST)", 0},
                                         Refusal{"MIN(X) HOLD (DENSE_RANK FIRST ORDER BY Y)", ANTLR3_FAILED_PREDICATE_EXCEPTION}));

// ---------------------------------------------------------------------------
// LISTAGG.

class Listagg : public testing::TestWithParam<Case> {};

TEST_P(Listagg, FlatTreeWithOrderByNode)
{
    // Like KEEP, WITHIN GROUP's ordering becomes a T_ORDER_BY_CLAUSE node.
    expectAccepted(GetParam(), RULE(listagg_function));
}

// The delimiter may be a plain or a q-quoted string; OVER holds a partition here.
INSTANTIATE_TEST_SUITE_P(
    ListaggFunction, Listagg,
    testing::Values(
        Case{"LISTAGG(ENAME, ', ') WITHIN GROUP (ORDER BY ENAME)",
             "LISTAGG ( ENAME , ', ' ) WITHIN GROUP ( T_ORDER_BY_CLAUSE )",
             {{"LISTAGG", T_RESERVED, T_RESERVED, 0},
              {"WITHIN", T_RESERVED, T_RESERVED, 0},
              {"', '", QUOTED_STRING, 0, 0}}},
        Case{"LISTAGG(ENAME) WITHIN GROUP (ORDER BY ENAME)", "LISTAGG ( ENAME ) WITHIN GROUP ( T_ORDER_BY_CLAUSE )",
             {}},
        Case{"LISTAGG(ENAME, q'<;>') WITHIN GROUP (ORDER BY ENAME)",
             "LISTAGG ( ENAME , q'<;>' ) WITHIN GROUP ( T_ORDER_BY_CLAUSE )", {{"q'<;>'", QSTRING, 0, 0}}},
        Case{"LISTAGG(A || B, ',') WITHIN GROUP (ORDER BY A) OVER (PARTITION BY DEPTNO)",
             "LISTAGG ( A || B , ',' ) WITHIN GROUP ( T_ORDER_BY_CLAUSE ) OVER ( PARTITION BY DEPTNO )",
             {{"OVER", T_RESERVED, T_RESERVED, 0}, {"PARTITION", T_RESERVED, T_RESERVED, 0}}}));

TEST(Listagg, OverHoldsAPartitionClauseOnly)
{
    for (const char *over : {"OVER ()", "OVER (ORDER BY X)"}) {
        // Neither an empty OVER nor one with an ordering is taken: the rule stops before OVER with
        // no error.
        Outcome o = run(std::string("LISTAGG(E) WITHIN GROUP (ORDER BY E) ") + over, RULE(listagg_function));
        EXPECT_EQ(o.errors, 0u) << over;
        EXPECT_FALSE(o.atEnd) << over;
        EXPECT_EQ(o.elements, "LISTAGG ( E ) WITHIN GROUP ( T_ORDER_BY_CLAUSE )") << over;
    }
}

class ListaggRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(ListaggRefusals, OneError)
{
    // Each ListaggRefusals row is refused with one report.
    expectRefused(GetParam(), RULE(listagg_function));
}

// A third argument, a missing GROUP or BY is a mismatch; a wrong word for OVER or LISTAGG fails
// its predicate.
INSTANTIATE_TEST_SUITE_P(
    ListaggFunction, ListaggRefusals,
    testing::Values(
        // The delimiter is a string literal only.
        Refusal{"LISTAGG(X, Y) WITHIN GROUP (ORDER BY X)", ANTLR3_MISMATCHED_SET_EXCEPTION},
        Refusal{"LISTAGG(A, ',', C) WITHIN GROUP (ORDER BY X)", 0},
        Refusal{"LISTAGG(X) WITHIN (ORDER BY X)", 0},
        Refusal{"LISTAGG(X) WITHIN GROUP (ORDER BY X) OVERX (PARTITION BY D)", ANTLR3_FAILED_PREDICATE_EXCEPTION},
        Refusal{"LISTAGG(X) WITHIN GROUP (ORDER BY X) OVER (PARTITION D)", 0},
        Refusal{"STRAGG(X) WITHIN GROUP (ORDER BY X)", ANTLR3_FAILED_PREDICATE_EXCEPTION}));

// ---------------------------------------------------------------------------
// The analytic clause and the ranking analytic forms.

TEST(AnalyticClause, PartsInOrderEachOptional)
{
    struct Row {
        const char *text;
        const char *elements;
    };
    for (const Row &r : {
             Row{"PARTITION BY A", "PARTITION BY A"},
             Row{"ORDER BY B", "T_ORDER_BY_CLAUSE"},
             Row{"PARTITION BY A, B ORDER BY C ROWS UNBOUNDED PRECEDING",
                 "PARTITION BY A , B T_ORDER_BY_CLAUSE ROWS UNBOUNDED PRECEDING"},
             Row{"ORDER BY B RANGE BETWEEN 1 PRECEDING AND CURRENT ROW",
                 "T_ORDER_BY_CLAUSE RANGE BETWEEN 1 PRECEDING AND CURRENT ROW"},
         }) {
        // Each part present must appear in this order and the whole input must be read; the
        // ordering shows as a single T_ORDER_BY_CLAUSE element.
        Outcome o = run(r.text, RULE(analytic_clause));
        EXPECT_EQ(o.errors, 0u) << r.text;
        EXPECT_TRUE(o.atEnd) << r.text;
        EXPECT_EQ(o.elements, r.elements) << r.text;
    }
}

TEST(AnalyticClause, MayBeEmptyAndThenMakesNoTree)
{
    // OVER (): nothing is read, nothing is made, nothing is reported. A
    // window needs an ORDER BY before it, so one alone is not read either.
    for (const char *text : {")", "ROWS UNBOUNDED PRECEDING"}) {
        // Run without the Outcome helper so the returned tree and the input position can be read
        // directly.
        SqlRuleRun r(text);
        auto ret = r.parser()->analytic_clause(r.parser());
        EXPECT_EQ(ret.tree, nullptr) << text;
        EXPECT_EQ(r.errorCount(), 0u) << text;
        // Index 0 means not even the first token was consumed.
        EXPECT_EQ(r.input()->index(r.input()), 0) << text;
    }
}

TEST(RankAnalytic, PartitionClauseAlone)
{
    // With a partition alone the dedicated form accepts; both words stay reserved words.
    expectAccepted(Case{"DENSE_RANK() OVER (PARTITION BY A, B)",
                        "DENSE_RANK ( ) OVER ( PARTITION BY A , B )",
                        {{"DENSE_RANK", T_RESERVED, T_RESERVED, 0}, {"OVER", T_RESERVED, T_RESERVED, 0}}},
                   RULE(dense_rank_analytic));
    expectAccepted(Case{"PERCENT_RANK() OVER (PARTITION BY A)", "PERCENT_RANK ( ) OVER ( PARTITION BY A )",
                        {{"PERCENT_RANK", T_RESERVED, T_RESERVED, 0}}},
                   RULE(percent_rank_analytic));
    // Any other OVER clause, or an argument, is the general analytic call's.
    for (const char *text : {"DENSE_RANK() OVER (PARTITION BY A ORDER BY B)", "DENSE_RANK() OVER (ORDER BY B)",
                             "DENSE_RANK() OVER ()", "DENSE_RANK(X) OVER (PARTITION BY A)"}) {
        // Each leaves a token where the dedicated form needs another, giving one mismatch.
        expectRefused(Refusal{text, 0}, RULE(dense_rank_analytic));
    }
    // PERCENT_RANK fails dense_rank_analytic's predicate on its first word.
    expectRefused(Refusal{"PERCENT_RANK() OVER (PARTITION BY A)", ANTLR3_FAILED_PREDICATE_EXCEPTION},
                  RULE(dense_rank_analytic));
}

}  // namespace
