// Program units, blocks, declarations and datatypes: error counts, what
// the parse leaves unread, and the marks that tell the alternatives apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

// Pinned token types.
constexpr unsigned T_RESERVED = 5, T_SCHEMA_NAME = 6, T_TRIGGER_NAME = 7, T_PACKAGE_NAME = 8,
                   T_FUNCTION_NAME = 9, T_PROCEDURE_NAME = 10, T_PARAMETER_NAME = 11,
                   T_VARIABLE_NAME = 13, T_DATATYPE_NAME = 14, T_CURSOR_NAME = 15,
                   T_TABLE_NAME = 16, T_COLUMN_NAME = 17, T_OBJECT_NAME = 18,
                   T_EXCEPTION_NAME = 20, T_UNKNOWN = 4, T_DECL = 22, T_USE = 23;
// Further token types: ID, and the literal types some words keep from the lexer. Every mark in the
// cases below that expects one of these literal types also expects user1 and user2 of 0, which
// shows the parse left that token as lexed.
constexpr unsigned K_IN = 81, K_OUT = 82, ID = 84, T_FOUND = 127, T_OPEN = 136, T_ARRAY = 138,
                   T_INSERT = 177;

// The n-th default-channel token with this text.
const vostrel::Token *find(const vostrel::ParseResult &r, const std::string &text, int n = 0)
{
    // n counts down only on a match, so with n = 1 the first match turns n to 0 and is skipped,
    // and the second match is returned. Tokens off the default channel, such as blanks, never
    // count.
    for (const auto &t : r.tokens) {
        if (t.channel == 0 && t.text == text && n-- == 0) return &t;
    }
    // Reached when the text has fewer than n + 1 matches; the test asserts non-null before using
    // the token.
    return nullptr;
}

// Expected state of one token, found by its text and by which occurrence of that text it is, where
// 0 is the first.
struct Mark {
    std::string text;
    int occurrence;
    // user1 holds the kind of name, or T_RESERVED for a retyped keyword, and user2 the usage,
    // T_DECL or T_USE. A value of 0 in both means the token was left unmarked.
    unsigned type, user1, user2;
};

// One instance of the Marks suite. name becomes the instance's test name, text is parsed whole
// from the start rule, and marks lists the tokens checked in it.
struct MarkCase {
    const char *name;
    std::string text;
    std::vector<Mark> marks;
};

// Puts a declaration inside an anonymous block with a NULL body, so the declaration rules are
// reached through a full parse. The caller writes the declaration's own semicolon, as every use
// here does.
std::string inBlock(const std::string &decl)
{
    return "DECLARE\n  " + decl + "\nBEGIN\n  NULL;\nEND;\n";
}

// Empty fixture: TestWithParam supplies GetParam, and each INSTANTIATE below feeds it one row of
// the table.
class Marks : public testing::TestWithParam<MarkCase> {};

TEST_P(Marks, NamesAndKeywordsAreMarked)
{
    const MarkCase &c = GetParam();
    vostrel::ParseResult r = vostrel::parse(c.text);
    // Marks are read only after an error-free parse; any error ends the case before a token is
    // looked up.
    ASSERT_EQ(r.errors, 0u) << c.text;
    for (const Mark &m : c.marks) {
        // A missing token stops this case at once, because the checks that follow read through the
        // returned pointer.
        const vostrel::Token *t = find(r, m.text, m.occurrence);
        ASSERT_NE(t, nullptr) << m.text;
        EXPECT_EQ(t->type, m.type) << m.text << " in " << c.text;
        EXPECT_EQ(t->user1, m.user1) << m.text << " in " << c.text;
        EXPECT_EQ(t->user2, m.user2) << m.text << " in " << c.text;
    }
}

// Each name gets its marks from its position in the form. With no schema, the two parts before
// %TYPE are marked table and column (TableColumnType). A literal keyword in a name position stays
// as lexed, unmarked (KeywordColumn, SchemaKeywordVariable). The name after END is marked
// T_PACKAGE_NAME, T_USE in a body without BEGIN, but left unmarked when the body has an
// initialisation part (PackageBodyPlainEnd against PackageBodyInitEnd). An occurrence of 1 selects
// the second token with that text, as with P in Subprogram and PackageSpec.
const MarkCase markCases[] = {
    {"PathColumnType", inBlock("A S.O.T.C%TYPE;"),
     {{"S", 0, ID, T_SCHEMA_NAME, T_USE}, {"O", 0, ID, T_OBJECT_NAME, T_USE},
      {"T", 0, ID, T_TABLE_NAME, T_USE}, {"C", 0, ID, T_COLUMN_NAME, T_USE},
      {"TYPE", 0, T_RESERVED, T_RESERVED, 0}}},
    {"TableColumnType", inBlock("A PKG.V%TYPE;"),
     {{"PKG", 0, ID, T_TABLE_NAME, T_USE}, {"V", 0, ID, T_COLUMN_NAME, T_USE}}},
    {"SchemaTableColumnType", inBlock("A S.T.C%TYPE;"),
     {{"S", 0, ID, T_SCHEMA_NAME, T_USE}, {"T", 0, ID, T_TABLE_NAME, T_USE},
      {"C", 0, ID, T_COLUMN_NAME, T_USE}}},
    {"KeywordColumn", inBlock("A T.FOUND%TYPE;"),
     {{"T", 0, ID, T_TABLE_NAME, T_USE}, {"FOUND", 0, T_FOUND, 0, 0}}},
    {"VariableType", inBlock("A V%TYPE;"), {{"V", 0, ID, T_VARIABLE_NAME, T_USE}}},
    {"SchemaKeywordVariable", inBlock("A X.OPEN%TYPE;"),
     {{"X", 0, ID, T_SCHEMA_NAME, T_USE}, {"OPEN", 0, T_OPEN, 0, 0}}},
    {"RowType", inBlock("A S.T%ROWTYPE;"),
     {{"S", 0, ID, T_SCHEMA_NAME, T_USE}, {"T", 0, ID, T_TABLE_NAME, T_USE},
      {"ROWTYPE", 0, T_RESERVED, T_RESERVED, 0}}},
    {"ObjectPathType", inBlock("A S.B.C;"),
     {{"S", 0, ID, T_SCHEMA_NAME, T_USE}, {"B", 0, ID, T_OBJECT_NAME, T_USE},
      {"C", 0, ID, T_DATATYPE_NAME, T_USE}}},
    {"SchemaType", inBlock("A SYS.XMLTYPE;"),
     {{"SYS", 0, ID, T_SCHEMA_NAME, T_USE}, {"XMLTYPE", 0, ID, T_DATATYPE_NAME, T_USE}}},
    {"RefTypeName", inBlock("A REF OBJ_T;"),
     {{"REF", 0, T_RESERVED, T_RESERVED, 0}, {"OBJ_T", 0, ID, T_DATATYPE_NAME, T_USE}}},
    {"CharsetName", inBlock("A VARCHAR2(10 BYTE) CHARACTER SET CS%CHARSET;"),
     {{"BYTE", 0, ID, T_RESERVED, 0}, {"CS", 0, ID, T_UNKNOWN, 0},
      {"VARCHAR2", 0, T_RESERVED, T_RESERVED, 0}}},
    {"TimeZoneWords", inBlock("A TIMESTAMP(3) WITH LOCAL TIME ZONE;"),
     {{"LOCAL", 0, ID, T_RESERVED, 0}, {"TIME", 0, ID, T_RESERVED, 0},
      {"ZONE", 0, ID, T_RESERVED, 0}, {"TIMESTAMP", 0, T_RESERVED, T_RESERVED, 0}}},
    {"ItemDeclarations", inBlock("V NUMBER; FOUND DATE; E EXCEPTION; K CONSTANT NUMBER := 1;"),
     {{"V", 0, ID, T_VARIABLE_NAME, T_DECL}, {"FOUND", 0, T_FOUND, 0, 0},
      {"E", 0, ID, T_EXCEPTION_NAME, T_DECL}, {"K", 0, ID, T_VARIABLE_NAME, T_DECL},
      {"NUMBER", 0, ID, T_DATATYPE_NAME, T_USE}}},
    {"TypeAndCursorNames",
     inBlock("TYPE R IS RECORD (A NUMBER); TYPE T IS TABLE OF NUMBER; CURSOR C IS SELECT 1 FROM DUAL;"),
     {{"R", 0, ID, T_DATATYPE_NAME, T_DECL}, {"A", 0, ID, 0, 0},
      {"T", 0, ID, T_DATATYPE_NAME, T_DECL}, {"OF", 0, ID, T_RESERVED, 0},
      {"C", 0, ID, T_CURSOR_NAME, T_DECL}}},
    {"HandlerNames", "BEGIN NULL; EXCEPTION WHEN E1 OR PKG.E2 THEN NULL; END;",
     {{"E1", 0, ID, T_UNKNOWN, T_USE}, {"PKG", 0, ID, T_UNKNOWN, T_USE},
      {"E2", 0, ID, T_UNKNOWN, T_USE}, {"OR", 0, T_RESERVED, T_RESERVED, 0}}},
    {"BlockLabelUnmarked", "BEGIN NULL; END MAIN;", {{"MAIN", 0, ID, 0, 0}}},
    {"Subprogram",
     inBlock("PROCEDURE P (A IN OUT NOCOPY NUMBER) IS BEGIN NULL; END P; FUNCTION F RETURN NUMBER;"),
     {{"P", 0, ID, T_PROCEDURE_NAME, T_DECL}, {"A", 0, ID, T_PARAMETER_NAME, T_DECL},
      {"IN", 0, K_IN, 0, 0}, {"OUT", 0, K_OUT, 0, 0}, {"NOCOPY", 0, T_RESERVED, T_RESERVED, 0},
      {"P", 1, ID, 0, 0}, {"F", 0, ID, T_FUNCTION_NAME, T_DECL}}},
    {"PackageSpec", "CREATE OR REPLACE PACKAGE S.P AUTHID CURRENT_USER AS END P;",
     {{"OR", 0, T_RESERVED, T_RESERVED, 0}, {"REPLACE", 0, ID, T_RESERVED, 0},
      {"S", 0, ID, T_SCHEMA_NAME, T_USE}, {"P", 0, ID, T_PACKAGE_NAME, T_DECL},
      {"P", 1, ID, T_PACKAGE_NAME, T_USE}}},
    {"PackageBodyPlainEnd", "CREATE PACKAGE BODY P IS X NUMBER; END P;",
     {{"P", 0, ID, T_PACKAGE_NAME, T_DECL}, {"P", 1, ID, T_PACKAGE_NAME, T_USE}}},
    {"PackageBodyInitEnd", "CREATE PACKAGE BODY P IS BEGIN NULL; END P;",
     {{"P", 0, ID, T_PACKAGE_NAME, T_DECL}, {"P", 1, ID, 0, 0}}},
    {"PackageNamedArray", "CREATE PACKAGE ARRAY IS END ARRAY;",
     {{"ARRAY", 0, T_ARRAY, 0, 0}, {"ARRAY", 1, T_ARRAY, 0, 0}}},
    {"ShowErrors", "CREATE PACKAGE P IS END;\n/\nSHOW ERRORS\n",
     {{"SHOW", 0, ID, T_RESERVED, 0}, {"ERRORS", 0, ID, T_RESERVED, 0}}},
    {"TriggerNames", "CREATE TRIGGER S.T BEFORE INSERT ON EMP BEGIN NULL; END;",
     {{"S", 0, ID, T_SCHEMA_NAME, T_USE}, {"T", 0, ID, T_TRIGGER_NAME, T_DECL},
      {"INSERT", 0, T_INSERT, 0, 0}, {"EMP", 0, ID, 0, 0}}},
    {"TypeName", "CREATE TYPE S.T AS OBJECT (A NUMBER);",
     {{"S", 0, ID, T_DATATYPE_NAME, T_DECL}, {"T", 0, ID, 0, 0}}},
    {"FunctionUnit", "CREATE FUNCTION S.F RETURN NUMBER IS BEGIN NULL; END F;",
     {{"S", 0, ID, T_SCHEMA_NAME, T_USE}, {"F", 0, ID, T_FUNCTION_NAME, T_DECL},
      {"F", 1, ID, 0, 0}}},
};

// The name generator gives each instance its case's name, as in
// Units/Marks.NamesAndKeywordsAreMarked/RowType. gtest needs these names unique within the suite
// and made only of letters, digits and underscores, so a new row must follow that rule.
INSTANTIATE_TEST_SUITE_P(Units, Marks, testing::ValuesIn(markCases),
                         [](const testing::TestParamInfo<MarkCase> &i) { return std::string(i.param.name); });

// Input the start rule accepts, and where the parse stops.
struct CleanCase {
    const char *name;
    std::string text;
    // Compared with what follows the last tab of the listing's final line.
    const char *lastListed;  // the last leaf text of the listing
};

class Clean : public testing::TestWithParam<CleanCase> {};

// Each case must parse without errors and also stop at a known token, so text the start rule
// leaves unread is pinned down too.
TEST_P(Clean, ParsesWithoutErrors)
{
    const CleanCase &c = GetParam();
    vostrel::ParseResult r = vostrel::parse(c.text);
    EXPECT_EQ(r.errors, 0u) << c.text;
    ASSERT_FALSE(r.listing.empty());
    // The search for the tab starts at size() - 2, just before the trailing newline, so it finds
    // the tab in front of the last line's text. A listing ending in "1\t1\tEND\n" gives "END\n".
    // With no tab at all, rfind returns npos, and npos + 1 wraps to 0, which yields the whole
    // listing.
    std::string last = r.listing.substr(r.listing.rfind('\t', r.listing.size() - 2) + 1);
    EXPECT_EQ(last, std::string(c.lastListed) + "\n") << r.listing;
}

// The last listed leaf shows where the parse stopped. TextAfterBlockIgnored ends at the label FOO,
// and the script cases end at the first unit's slash, while the rest of the input is never read.
// <EOF> is listed when a unit runs to the end of input without its semicolon. HandlerWithColon
// accepts both a colon before the exception name and a repeated WHEN OTHERS.
const CleanCase cleanCases[] = {
    {"TextAfterBlockIgnored", "BEGIN NULL; END FOO BAR;", "FOO"},
    {"EmptyBody", "BEGIN END", "END"},
    {"EmptyDeclareSection", "DECLARE BEGIN NULL; END", "END"},
    {"TextAfterScriptIgnored", "CREATE PACKAGE P IS END;\n/\n/\nGRANT X;\n", "/"},
    {"SlashThenSlash", "CREATE PACKAGE P IS END;\n/\n/\nCREATE PACKAGE Q IS END;\n", "/"},
    {"SlashThenNonName", "CREATE PACKAGE P IS END;\n/\n;\nGRANT X;\n", "/"},
    {"SpecFollowedByBody", "CREATE PACKAGE P IS END; CREATE PACKAGE BODY P IS END;", ";"},
    {"FunctionEndsAtEndOfInput", "CREATE FUNCTION F RETURN NUMBER IS BEGIN NULL; END F", "<EOF>"},
    {"TypeEndsAtEndOfInput", "CREATE TYPE T AS OBJECT (A NUMBER)", "<EOF>"},
    {"ParallelEnableWithoutParens", "CREATE FUNCTION F RETURN NUMBER PARALLEL_ENABLE IS BEGIN NULL; END;", ";"},
    {"CallSpecRunsToNextSemicolon",
     "CREATE PROCEDURE P AS LANGUAGE X NAME 'Y'\n/\nCREATE PROCEDURE Q IS BEGIN NULL; END;\n", ";"},
    {"TriggerLabel", "CREATE TRIGGER T AFTER DELETE ON E BEGIN NULL; END T;", ";"},
    {"IntervalYearToMonth", inBlock("A INTERVAL YEAR TO MONTH;"), "END"},
    {"VaryingArrayForms", inBlock("TYPE V IS VARYING (10) OF NUMBER;"), "END"},
    {"SubtypeAs", inBlock("SUBTYPE S AS NUMBER;"), "END"},
    {"CursorWith", inBlock("CURSOR C IS WITH Q AS (SELECT 1 FROM DUAL) SELECT * FROM Q;"), "END"},
    {"OptionsRepeat", inBlock("FUNCTION F RETURN NUMBER DETERMINISTIC DETERMINISTIC RESULT_CACHE;"), "END"},
    {"DefaultForms", inBlock("PROCEDURE P (A NUMBER := 1, B IN NUMBER DEFAULT 2);"), "END"},
    {"ProcedureNamedFound", inBlock("PROCEDURE FOUND;"), "END"},
    {"HandlerWithColon", "BEGIN NULL; EXCEPTION WHEN : E THEN NULL; WHEN OTHERS THEN NULL; WHEN OTHERS THEN NULL; END;", "END"},
};

// Named the same way as the Marks instances. The suites share the Units prefix but differ in
// fixture, so equal case names across tables do not clash.
INSTANTIATE_TEST_SUITE_P(Units, Clean, testing::ValuesIn(cleanCases),
                         [](const testing::TestParamInfo<CleanCase> &i) { return std::string(i.param.name); });

// Input the rules reject. An exact count where the recovery is certain.
struct ErrorCase {
    const char *name;
    std::string text;
    int exact;  // -1: at least one
};

class Errors : public testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, AreCounted)
{
    const ErrorCase &c = GetParam();
    vostrel::ParseResult r = vostrel::parse(c.text);
    // A non-negative exact pins the count. -1 only asks for one error, for input whose recovery
    // may report more than once.
    if (c.exact >= 0) {
        EXPECT_EQ(r.errors, static_cast<unsigned>(c.exact)) << c.text;
    } else {
        EXPECT_GE(r.errors, 1u) << c.text;
    }
}

// Several -1 cases are near forms of Clean cases. A single slash before GRANT is an error
// (SlashThenOtherWord), while two slashes end the script without error (TextAfterScriptIgnored). A
// trailing slash after a function with no semicolon fails, while the same function at end of input
// passes.
const ErrorCase errorCases[] = {
    // The start rule: one no-viable-alternative, then the rest is consumed.
    {"EmptyInput", "", 1},
    {"StartsWithSelect", "SELECT 1 FROM DUAL;", 1},
    {"StartsWithName", "X := 1;", 1},
    // The unit choice: the recovery stops at the same CREATE once and then
    // skips it; the unit's second attempt there is the same error, not
    // reported again, at the first token as anywhere else.
    {"CreateTable", "CREATE TABLE T (A NUMBER);", 1},
    {"CreateOrReplaceView", "CREATE OR REPLACE VIEW V AS SELECT 1 FROM DUAL;", 1},
    {"CreateOrNumber", "CREATE OR 5", 1},
    {"PackageWithoutName", "CREATE OR REPLACE PACKAGE ;", 1},
    {"UnknownKindFirst", "CREATE FOO PROCEDURE P IS BEGIN NULL; END;", 1},
    {"UnknownKindAfterNewline", "\nCREATE FOO PROCEDURE P IS BEGIN NULL; END;", 1},
    {"CreateTwice", "CREATE CREATE PROCEDURE P IS BEGIN NULL; END;", 1},
    {"CreateOrFoo", "CREATE OR FOO PROCEDURE P IS BEGIN NULL; END;", -1},
    {"SlashThenOtherWord", "CREATE PACKAGE P IS END;\n/\nGRANT X;\n", -1},
    {"ShowWithoutErrors", "CREATE PACKAGE P IS END;\n/\nSHOW ERROR\n", -1},
    // Packages.
    {"SpecWithInitialisation", "CREATE PACKAGE P IS BEGIN NULL; END;", -1},
    {"BodyWithAuthid", "CREATE PACKAGE BODY P AUTHID DEFINER IS END;", -1},
    {"BodyWithSecondIs", "CREATE PACKAGE BODY P IS X NUMBER; IS END;", -1},
    {"AuthidOtherWord", "CREATE PACKAGE P AUTHID NOBODY IS END;", -1},
    {"ArrayAsSchema", "CREATE PACKAGE ARRAY.P IS END;", -1},
    {"PackageWithoutSemicolon", "CREATE PACKAGE P IS END P", -1},
    // Procedures and functions.
    {"ProcedureLanguageWithoutIs", "CREATE PROCEDURE P LANGUAGE X;", -1},
    {"FunctionAsLanguage", "CREATE FUNCTION F RETURN NUMBER AS LANGUAGE X NAME 'Y';", -1},
    {"ExternalLibrary", "CREATE PROCEDURE P AS EXTERNAL LIBRARY L;", -1},
    {"ProcedureWithoutSemicolon", "CREATE PROCEDURE P IS BEGIN NULL; END P", -1},
    {"FunctionEndThenSlash", "CREATE FUNCTION F RETURN NUMBER IS BEGIN NULL; END F\n/\n", -1},
    {"EmptyParallelEnable", "CREATE FUNCTION F RETURN NUMBER PARALLEL_ENABLE ( ) IS BEGIN NULL; END;", -1},
    {"NestedParallelEnable",
     "CREATE FUNCTION F RETURN NUMBER PARALLEL_ENABLE (PARTITION C BY HASH (K)) IS BEGIN NULL; END;", -1},
    {"AggregateWithoutUsing", "CREATE FUNCTION F RETURN T AGGREGATE IMPL;", -1},
    {"FunctionWithoutBody", "CREATE FUNCTION F RETURN NUMBER;", -1},
    {"FunctionNamedOpen", "CREATE FUNCTION OPEN RETURN NUMBER IS BEGIN NULL; END;", -1},
    {"EmptyParameterList", "CREATE PROCEDURE P () IS BEGIN NULL; END;", -1},
    // Triggers and types.
    {"TriggerWithoutBlock", "CREATE TRIGGER T AFTER DELETE ON E CALL X;", -1},
    {"TriggerWithoutSemicolon", "CREATE TRIGGER T AFTER DELETE ON E BEGIN NULL; END T", -1},
    {"EmptyType", "CREATE TYPE T;", -1},
    {"TypeBody", "CREATE TYPE BODY T AS MEMBER X;", -1},
    // Blocks and handlers.
    {"ExceptionWithoutHandler", "BEGIN NULL; EXCEPTION END;", -1},
    {"HandlerWithoutStatement", "BEGIN NULL; EXCEPTION WHEN E THEN END;", -1},
    {"HandlerWithString", "BEGIN NULL; EXCEPTION WHEN 'x' THEN NULL; END;", -1},
    {"HandlerNamesWithComma", "BEGIN NULL; EXCEPTION WHEN E1, E2 THEN NULL; END;", -1},
    {"OthersOrName", "BEGIN NULL; EXCEPTION WHEN OTHERS OR E THEN NULL; END;", -1},
    {"PragmaAfterStatement", "BEGIN NULL; PRAGMA AUTONOMOUS_TRANSACTION; END;", -1},
    {"EmptyPragma", "BEGIN PRAGMA; NULL; END;", -1},
    {"BlockWithoutBegin", "DECLARE X NUMBER; END;", -1},
    // Declarations.
    {"NotNullWithoutValue", inBlock("X NUMBER NOT NULL;"), -1},
    {"ConstantWithoutValue", inBlock("C CONSTANT NUMBER;"), -1},
    {"KeywordException", inBlock("FOUND EXCEPTION;"), -1},
    {"StatementAmongDeclarations", inBlock("X := 1;"), -1},
    {"DefinitionWithoutBegin", inBlock("PROCEDURE P IS X NUMBER; END;"), -1},
    {"FunctionWithoutReturn", inBlock("FUNCTION F;"), -1},
    {"FunctionNamedFound", inBlock("FUNCTION FOUND RETURN NUMBER;"), -1},
    {"InWithNocopy", inBlock("PROCEDURE P (A IN NOCOPY NUMBER);"), -1},
    {"MissingRparen", inBlock("PROCEDURE P (A NUMBER B NUMBER);"), -1},
    {"RecordFieldKeyword", inBlock("TYPE R IS RECORD (FOUND DATE);"), -1},
    {"RecordFieldNotNullNoDefault", inBlock("TYPE R IS RECORD (B DATE NOT NULL);"), -1},
    {"ObjectType", inBlock("TYPE O AS OBJECT (A NUMBER);"), -1},
    {"TypeWithoutIs", inBlock("TYPE T TABLE OF NUMBER;"), -1},
    {"SubtypeWithoutIs", inBlock("SUBTYPE S NUMBER;"), -1},
    {"VarrayIndexBy", inBlock("TYPE V IS VARRAY(10) OF NUMBER INDEX BY PLS_INTEGER;"), -1},
    {"VarrayNameSize", inBlock("TYPE V IS VARRAY(N) OF NUMBER;"), -1},
    {"TableForNumber", inBlock("TYPE T IS TABLE FOR NUMBER;"), -1},
    {"CursorAs", inBlock("CURSOR C AS SELECT 1 FROM DUAL;"), -1},
    {"CursorWithoutQuery", inBlock("CURSOR C RETURN T%ROWTYPE;"), -1},
    {"CursorQueryNotSelect", inBlock("CURSOR C IS UPDATE T;"), -1},
};

INSTANTIATE_TEST_SUITE_P(Units, Errors, testing::ValuesIn(errorCases),
                         [](const testing::TestParamInfo<ErrorCase> &i) { return std::string(i.param.name); });

// Datatypes the rules reject, each declared in a block.
class DatatypeErrors : public testing::TestWithParam<const char *> {};

// Each datatype is declared as variable X inside a block, so it is reached through the declaration
// rules of a full parse.
TEST_P(DatatypeErrors, AreCounted)
{
    std::string text = inBlock(std::string("X ") + GetParam() + ";");
    // Only a lower bound, since the count after recovery from a bad datatype is not pinned.
    EXPECT_GE(vostrel::parse(text).errors, 1u) << text;
}

// Near misses of forms accepted elsewhere: INTERVAL YEAR TO MONTH is accepted in Clean, but
// INTERVAL YEAR TO MONTH(2) and INTERVAL DAY TO MONTH fail here. TIMESTAMP(3) WITH LOCAL TIME ZONE
// passes in Marks, but TIMESTAMP WITH X fails. DOUBLE PRECISION, A.B.C(10), REF CURSOR and 5 are
// also the inputs the lone datatype rule reports with its description.
INSTANTIATE_TEST_SUITE_P(
    Units, DatatypeErrors,
    testing::Values("DOUBLE PRECISION", "A.B.C(10)", "S.T.C%ROWTYPE", "X.OPEN", "REF REF OBJ_T",
                    "REF CURSOR", "INTERVAL 5", "INTERVAL HOUR TO MINUTE", "INTERVAL DAY TO MONTH",
                    "INTERVAL DAY", "INTERVAL DAY(2) X", "INTERVAL YEAR TO MONTH(2)", "TIMESTAMP WITH X",
                    "CHAR(10 BYTES)", "CHAR(10.5)", "NATIONAL VARCHAR2", "NCHAR(10 CHAR)",
                    "CHAR CHARACTER SET 5", "CHAR CHARACTER SET CS X", "VARCHAR VARYING", "CLOB(100)",
                    "DATE(3,", "NUMBER(A)", "5"));

}  // namespace
