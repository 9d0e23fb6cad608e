// Built-in datatypes and CAST, run one rule at a time, and the work a
// nested CAST costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "functions_test.h"
#include "growth.h"

namespace {

using vostrel::sqltest::Mark;
using vostrel::sqltest::Outcome;
using vostrel::sqltest::isMismatch;
using vostrel::sqltest::run;

#define RULE(name) [](pOracleSQLParser p) { return p->name(p); }

// ---------------------------------------------------------------------------
// Datatypes: each is read whole, every token kept in order.

struct TypeCase {
    const char *text;
    const char *elements;
};

std::ostream &operator<<(std::ostream &os, const TypeCase &c) { return os << '"' << c.text << '"'; }

class Datatypes : public testing::TestWithParam<TypeCase> {};

TEST_P(Datatypes, FlatTreeOfEveryToken)
{
    const TypeCase &c = GetParam();
    // As a CAST target a type is followed by the closing parenthesis.
    Outcome o = run(std::string(c.text) + ")", RULE(datatype));
    EXPECT_EQ(o.errors, 0u) << c;
    EXPECT_EQ(o.elements, c.elements) << c;
    EXPECT_EQ(o.next, static_cast<ANTLR3_UINT32>(RPAREN)) << c;
    // Every word of a type is a reserved word after the parse.
    for (const vostrel::Token &t : o.tokens) {
        if (t.type == ID) ADD_FAILURE() << c << ": " << t.text << " left an identifier";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, Datatypes,
    testing::Values(
        // Numbers.
        TypeCase{"NUMBER", "NUMBER"}, TypeCase{"NUMBER(5)", "NUMBER ( 5 )"},
        TypeCase{"NUMBER(10,2)", "NUMBER ( 10 , 2 )"}, TypeCase{"DECIMAL(5,2)", "DECIMAL ( 5 , 2 )"},
        TypeCase{"NUMERIC(3)", "NUMERIC ( 3 )"}, TypeCase{"DEC(4,1)", "DEC ( 4 , 1 )"}, TypeCase{"DEC", "DEC"},
        TypeCase{"INTEGER", "INTEGER"}, TypeCase{"INT", "INT"}, TypeCase{"SMALLINT", "SMALLINT"},
        TypeCase{"FLOAT", "FLOAT"}, TypeCase{"FLOAT(126)", "FLOAT ( 126 )"}, TypeCase{"REAL", "REAL"},
        TypeCase{"DOUBLE PRECISION", "DOUBLE PRECISION"}, TypeCase{"BINARY_FLOAT", "BINARY_FLOAT"},
        TypeCase{"BINARY_DOUBLE", "BINARY_DOUBLE"}, TypeCase{"BINARY_INTEGER", "BINARY_INTEGER"},
        TypeCase{"PLS_INTEGER", "PLS_INTEGER"}, TypeCase{"NATURAL", "NATURAL"}, TypeCase{"POSITIVE", "POSITIVE"},
        TypeCase{"BOOLEAN", "BOOLEAN"},
        // Characters.
        TypeCase{"CHAR", "CHAR"}, TypeCase{"CHAR(1 CHAR)", "CHAR ( 1 CHAR )"},
        TypeCase{"CHAR VARYING(20)", "CHAR VARYING ( 20 )"}, TypeCase{"VARCHAR(20)", "VARCHAR ( 20 )"},
        TypeCase{"VARCHAR2(10 BYTE)", "VARCHAR2 ( 10 BYTE )"}, TypeCase{"VARCHAR2(10 CHAR)", "VARCHAR2 ( 10 CHAR )"},
        TypeCase{"CHARACTER", "CHARACTER"}, TypeCase{"CHARACTER(10)", "CHARACTER ( 10 )"},
        TypeCase{"CHARACTER VARYING(10)", "CHARACTER VARYING ( 10 )"}, TypeCase{"NCHAR", "NCHAR"},
        TypeCase{"NCHAR VARYING(5)", "NCHAR VARYING ( 5 )"}, TypeCase{"NVARCHAR(5)", "NVARCHAR ( 5 )"},
        TypeCase{"NVARCHAR2(5)", "NVARCHAR2 ( 5 )"}, TypeCase{"NATIONAL CHARACTER(5)", "NATIONAL CHARACTER ( 5 )"},
        TypeCase{"NATIONAL CHAR VARYING(10)", "NATIONAL CHAR VARYING ( 10 )"},
        TypeCase{"NATIONAL CHARACTER VARYING(10)", "NATIONAL CHARACTER VARYING ( 10 )"},
        TypeCase{"LONG", "LONG"}, TypeCase{"LONG(10)", "LONG ( 10 )"}, TypeCase{"LONG RAW", "LONG RAW"},
        TypeCase{"LONG RAW(100)", "LONG RAW ( 100 )"}, TypeCase{"RAW(16)", "RAW ( 16 )"},
        // Dates and intervals.
        TypeCase{"DATE", "DATE"}, TypeCase{"TIMESTAMP", "TIMESTAMP"},
        TypeCase{"TIMESTAMP(6) WITH LOCAL TIME ZONE", "TIMESTAMP ( 6 ) WITH LOCAL TIME ZONE"},
        TypeCase{"TIMESTAMP WITH TIME ZONE", "TIMESTAMP WITH TIME ZONE"}, TypeCase{"TIME(3)", "TIME ( 3 )"},
        TypeCase{"TIME WITH TIME ZONE", "TIME WITH TIME ZONE"},
        TypeCase{"INTERVAL DAY(2) TO SECOND(6)", "INTERVAL DAY ( 2 ) TO SECOND ( 6 )"},
        TypeCase{"INTERVAL DAY TO SECOND", "INTERVAL DAY TO SECOND"},
        TypeCase{"INTERVAL YEAR(4) TO MONTH", "INTERVAL YEAR ( 4 ) TO MONTH"},
        // Large objects and row identifiers.
        TypeCase{"BLOB", "BLOB"}, TypeCase{"CLOB", "CLOB"}, TypeCase{"NCLOB", "NCLOB"}, TypeCase{"BFILE", "BFILE"},
        TypeCase{"ROWID", "ROWID"}, TypeCase{"UROWID", "UROWID"}, TypeCase{"UROWID(4000)", "UROWID ( 4000 )"},
        TypeCase{"MLSLABEL", "MLSLABEL"}));

TEST(Datatypes, CharacterSetName)
{
    // A plain name before the closing parenthesis is the set's name.
    Outcome o = run("CHAR(1) CHARACTER SET CS)", RULE(datatype));
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.elements, "CHAR ( 1 ) CHARACTER SET CS");
    EXPECT_TRUE(o.hasMark({"SET", T_RESERVED, T_OPERATOR_PART, 0}));
    EXPECT_TRUE(o.hasMark({"CHARACTER", T_RESERVED, T_RESERVED, 0}));
    EXPECT_TRUE(o.hasMark({"CS", ID, T_UNKNOWN, 0}));

    // CHARACTER after CHAR is no VARYING when SET follows it.
    Outcome bare = run("CHAR CHARACTER SET CS)", RULE(datatype));
    EXPECT_EQ(bare.errors, 0u);
    EXPECT_EQ(bare.elements, "CHAR CHARACTER SET CS");

    Outcome clob = run("CLOB CHARACTER SET CS)", RULE(datatype));
    EXPECT_EQ(clob.errors, 0u);
    EXPECT_EQ(clob.elements, "CLOB CHARACTER SET CS");
}

TEST(Datatypes, CharacterSetOfAColumn)
{
    // A name followed by the %CHARSET attribute is a column reference.
    Outcome o = run("VARCHAR2(10) CHARACTER SET T.C%CHARSET)", RULE(datatype));
    EXPECT_EQ(o.errors, 0u);
    EXPECT_EQ(o.elements, "VARCHAR2 ( 10 ) CHARACTER SET T . C %CHARSET");
    EXPECT_TRUE(o.hasMark({"C", ID, T_COLUMN_NAME, 0}));
    EXPECT_TRUE(o.hasMark({"%CHARSET", CHARSET_ATTR, 0, 0}));
}

TEST(Datatypes, WordsInAnyCase)
{
    for (const char *text : {"numeric(5))", "dec)", "Boolean)", "double Precision)", "national char(3))",
                             "timestamp with local time zone)", "interval day to second)"}) {
        Outcome o = run(text, RULE(datatype), true);
        EXPECT_EQ(o.errors, 0u) << text;
        EXPECT_EQ(o.next, static_cast<ANTLR3_UINT32>(RPAREN)) << text;
    }
    Outcome cast = run("cast(x as binary_float)", RULE(cast_function), true);
    EXPECT_EQ(cast.errors, 0u);
    EXPECT_TRUE(cast.hasMark({"binary_float", T_RESERVED, T_RESERVED, 0}));
}

TEST(Datatypes, TheEndOfATypeIsTheCallers)
{
    // An end MONTH takes no precision and ROWID no size.
    for (const char *text : {"INTERVAL YEAR TO MONTH(2)", "ROWID(10)", "INT X"}) {
        Outcome o = run(text, RULE(datatype));
        EXPECT_EQ(o.errors, 0u) << text;
        EXPECT_NE(o.next, static_cast<ANTLR3_UINT32>(RPAREN)) << text;
        EXPECT_FALSE(o.atEnd) << text;
    }
}

struct TypeRefusal {
    const char *text;
    ANTLR3_UINT32 type;  // 0 for a token that does not match
    const char *rule;    // the keyword rule of a failed predicate
};

std::ostream &operator<<(std::ostream &os, const TypeRefusal &c) { return os << '"' << c.text << '"'; }

class DatatypeRefusals : public testing::TestWithParam<TypeRefusal> {};

TEST_P(DatatypeRefusals, OneError)
{
    const TypeRefusal &c = GetParam();
    Outcome o = run(c.text, RULE(datatype));
    ASSERT_EQ(o.reports.size(), 1u) << c;
    if (c.type == 0) {
        EXPECT_TRUE(isMismatch(o.reports[0])) << c << ": type " << o.reports[0].type;
    } else {
        EXPECT_EQ(o.reports[0].type, c.type) << c;
    }
    EXPECT_EQ(o.reports[0].ruleName, c.rule) << c;
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, DatatypeRefusals,
    testing::Values(
        // Sizes are numbers.
        TypeRefusal{"NUMBER(*,2))", 0, ""}, TypeRefusal{"VARCHAR2(:N))", 0, ""},
        // A form that begins with a word is taken only whole.
        TypeRefusal{"NVARCHAR2(10 CHAR))", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        TypeRefusal{"CHARACTER(10 X)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        TypeRefusal{"DOUBLE)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        TypeRefusal{"DOUBLE FLOAT)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        TypeRefusal{"VARCHAR3)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        TypeRefusal{"5)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        // The unit pairs of the two intervals.
        TypeRefusal{"INTERVAL DAY TO MONTH)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        TypeRefusal{"INTERVAL MONTH TO YEAR)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        TypeRefusal{"INTERVAL DAY(2) SECOND)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        TypeRefusal{"INTERVAL 'X')", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""},
        // Inside a form chosen by its type token, the words are checked by
        // their keyword rules.
        TypeRefusal{"TIMESTAMP WITH ZONE)", ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_time"},
        TypeRefusal{"TIMESTAMP WITH LOCAL TIME ZONES)", ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_zone"},
        TypeRefusal{"CHAR VARYINGS(10))", ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_varying"},
        TypeRefusal{"VARCHAR2(10 BYTES))", ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_byte"},
        TypeRefusal{"VARCHAR2(10) CHARSET SET CS)", ANTLR3_FAILED_PREDICATE_EXCEPTION, "k_character"},
        TypeRefusal{"CHAR(10) CHARACTER SET)", ANTLR3_NO_VIABLE_ALT_EXCEPTION, ""}));

// ---------------------------------------------------------------------------
// CAST.

TEST(Cast, FlatTree)
{
    Outcome o = run("CAST(X AS INTEGER)", RULE(cast_function));
    EXPECT_EQ(o.errors, 0u);
    EXPECT_TRUE(o.atEnd);
    EXPECT_EQ(o.elements, "CAST ( X AS INTEGER )");
    EXPECT_TRUE(o.hasMark({"CAST", T_RESERVED, T_RESERVED, 0}));
    EXPECT_TRUE(o.hasMark({"AS", T_RESERVED, T_RESERVED, 0}));
    EXPECT_TRUE(o.hasMark({"INTEGER", T_RESERVED, T_RESERVED, 0}));
    EXPECT_TRUE(o.hasMark({"X", ID, T_COLUMN_NAME, 0}));
}

struct Target {
    const char *type;
    Mark mark;  // how the target's first token comes out
};

std::ostream &operator<<(std::ostream &os, const Target &c) { return os << '"' << c.type << '"'; }

class CastTargets : public testing::TestWithParam<Target> {};

TEST_P(CastTargets, BuiltInTypeOrTypeName)
{
    const Target &c = GetParam();
    Outcome o = run(std::string("CAST(X + 1 AS ") + c.type + ")", RULE(cast_function));
    EXPECT_EQ(o.errors, 0u) << c;
    EXPECT_TRUE(o.atEnd) << c;
    EXPECT_TRUE(o.hasMark(c.mark)) << c << ": " << c.mark;
}

INSTANTIATE_TEST_SUITE_P(
    Cast, CastTargets,
    testing::Values(
        // Type tokens are types at once; type words where the type parses.
        Target{"NUMBER(10, 2)", {"NUMBER", T_RESERVED, T_RESERVED, 0}},
        Target{"VARCHAR2(30)", {"VARCHAR2", T_RESERVED, T_RESERVED, 0}},
        Target{"BOOLEAN", {"BOOLEAN", T_RESERVED, T_RESERVED, 0}},
        Target{"DEC(5, 2)", {"DEC", T_RESERVED, T_RESERVED, 0}},
        Target{"DOUBLE PRECISION", {"PRECISION", T_RESERVED, T_RESERVED, 0}},
        Target{"UROWID", {"UROWID", T_RESERVED, T_RESERVED, 0}},
        Target{"NATIONAL CHAR(10)", {"NATIONAL", T_RESERVED, T_RESERVED, 0}},
        Target{"TIME WITH TIME ZONE", {"ZONE", T_RESERVED, T_RESERVED, 0}},
        Target{"TIMESTAMP", {"TIMESTAMP", T_RESERVED, T_RESERVED, 0}},
        Target{"ROWID", {"ROWID", T_RESERVED, T_RESERVED, 0}},
        Target{"INTERVAL DAY TO SECOND", {"INTERVAL", T_RESERVED, T_RESERVED, 0}},
        // A word whose type does not parse, and any other name, is a type
        // name read as a column reference.
        Target{"DOUBLE", {"DOUBLE", ID, T_COLUMN_NAME, 0}},
        Target{"ADDRESS_T", {"ADDRESS_T", ID, T_COLUMN_NAME, 0}},
        Target{"HR.ADDRESS_T", {"HR", ID, T_TABLE_ALIAS, T_USE}},
        Target{"INTERVAL", {"INTERVAL", T__244, T_COLUMN_NAME, 0}}));

TEST(Cast, MultisetOfASubquery)
{
    Outcome o = run("CAST(MULTISET(SELECT A FROM T) AS NUMBERS_T)", RULE(cast_function));
    EXPECT_EQ(o.errors, 0u);
    EXPECT_TRUE(o.atEnd);
    EXPECT_TRUE(o.hasMark({"MULTISET", T_RESERVED, T_RESERVED, 0}));
    EXPECT_TRUE(o.hasMark({"NUMBERS_T", ID, T_COLUMN_NAME, 0}));
}

struct CastRefusal {
    const char *text;
    ANTLR3_UINT32 type;  // 0 for a token that does not match
};

std::ostream &operator<<(std::ostream &os, const CastRefusal &c) { return os << '"' << c.text << '"'; }

class CastRefusals : public testing::TestWithParam<CastRefusal> {};

TEST_P(CastRefusals, Errors)
{
    const CastRefusal &c = GetParam();
    Outcome o = run(c.text, RULE(cast_function));
    ASSERT_GE(o.reports.size(), 1u) << c;
    if (c.type == 0) {
        EXPECT_TRUE(isMismatch(o.reports[0])) << c << ": type " << o.reports[0].type;
    } else {
        EXPECT_EQ(o.reports[0].type, c.type) << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cast, CastRefusals,
    testing::Values(CastRefusal{"CAST(* AS NUMBER)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                    CastRefusal{"CAST(X AS 5)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                    CastRefusal{"CAST(X AS INTERVAL 'A')", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                    // INTERVAL and a word is a type, never a type name.
                    CastRefusal{"CAST(X AS INTERVAL DAY TO MONTH)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
                    CastRefusal{"CAST(X)", 0},
                    // What is left of a type name that is no type.
                    CastRefusal{"CAST(X AS NUMERIC(1, 2, 3))", 0},
                    CastRefusal{"CAST(X AS NUMBER", 0}));

// ---------------------------------------------------------------------------
// Work: CAST, calls and parentheses nested with an error at the innermost
// level. Every speculative attempt that fails is remembered, so the work
// grows with the depth and not with the number of ways to read it.

struct Nesting {
    const char *name;
    std::string (*make)(int depth, bool lateError);
};

// Inside one pair of parentheses, so that the whole text must be one
// expression.
std::string nest(const char *open, const char *close, int depth, bool lateError)
{
    std::string out = "(";
    for (int i = 0; i < depth; i++) out += open;
    out += lateError ? "1 +" : "1";
    for (int i = 0; i < depth; i++) out += close;
    return out + ")";
}

const Nesting kNestings[] = {
    {"CastCallParentheses", [](int d, bool e) { return nest("CAST(F((", ")) AS NUMBER)", d, e); }},
    {"CastToTypeName", [](int d, bool e) { return nest("CAST(G(1, ", ") AS NUMERIC)", d, e); }},
    {"QualifiedCalls", [](int d, bool e) { return nest("S.P.F(X => ", ")", d, e); }},
    {"MethodCalls", [](int d, bool e) { return nest("F(", ").G()", d, e); }},
    {"ExtractOfCase", [](int d, bool e) { return nest("EXTRACT(YEAR FROM CASE A WHEN ", " THEN 1 END)", d, e); }},
    {"AggregateOver", [](int d, bool e) { return nest("SUM(", ") OVER (PARTITION BY A)", d, e); }},
};

class NestedWork : public testing::TestWithParam<Nesting> {};

TEST_P(NestedWork, GrowsLinearly)
{
    const Nesting &n = GetParam();
    vostrel::expectLinearGrowth({10, 20, 40, 80}, [&](int depth) {
        Outcome good = run(n.make(depth, false), RULE(parenthesized_expression));
        EXPECT_EQ(good.errors, 0u) << "depth " << depth;
        EXPECT_TRUE(good.atEnd) << "depth " << depth;
        Outcome bad = run(n.make(depth, true), RULE(parenthesized_expression));
        EXPECT_GT(bad.errors, 0u) << "depth " << depth;
        return bad.marks;
    });
}

INSTANTIATE_TEST_SUITE_P(Shapes, NestedWork, testing::ValuesIn(kNestings),
                         [](const testing::TestParamInfo<Nesting> &info) { return std::string(info.param.name); });

}  // namespace
