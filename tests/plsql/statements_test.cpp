// Token marks and syntax errors of the PL/SQL statement rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "OraclePLSQLParser.h"

namespace {

using vostrel::ParseResult;
using vostrel::Token;

std::string block(const std::string &statements)
{
    return "BEGIN\n" + statements + "\nEND;\n";
}

// The n-th (from 0) default-channel token with this text.
const Token &tok(const ParseResult &r, const std::string &text, int n = 0)
{
    for (const Token &t : r.tokens) {
        if (t.channel == 0 && t.text == text && n-- == 0) return t;
    }
    static Token none{0, "<none>", 0, 0, 0, 0};
    ADD_FAILURE() << "no token " << text;
    return none;
}

struct Mark {
    const char *text;
    int n;
    unsigned type, user1, user2;
};

struct MarkCase {
    const char *statements;
    std::vector<Mark> marks;
};

void PrintTo(const MarkCase &c, std::ostream *os) { *os << c.statements; }

class StatementMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(StatementMarks, TokensCarryKindAndUsage)
{
    const MarkCase &c = GetParam();
    ParseResult r = vostrel::parse(block(c.statements));
    ASSERT_EQ(r.errors, 0u) << c.statements;
    for (const Mark &m : c.marks) {
        const Token &t = tok(r, m.text, m.n);
        EXPECT_EQ(t.type, m.type) << m.text << " in " << c.statements;
        EXPECT_EQ(t.user1, m.user1) << m.text << " in " << c.statements;
        EXPECT_EQ(t.user2, m.user2) << m.text << " in " << c.statements;
    }
}

const unsigned R = T_RESERVED;

INSTANTIATE_TEST_SUITE_P(Statements, StatementMarks, testing::Values(
    // Assignment target and called names are lvalues; the value is a use.
    MarkCase{"X := Y;", {{"X", 0, ID, T_VARIABLE_NAME, T_USEL}, {"Y", 0, ID, T_VARIABLE_NAME, T_USE}}},
    MarkCase{"A.B := 1;", {{"A", 0, ID, T_VARIABLE_NAME, T_USEL}, {"B", 0, ID, T_VARIABLE_NAME, T_USEL}}},
    MarkCase{"PKG.PROC(P => V);",
             {{"PKG", 0, ID, T_VARIABLE_NAME, T_USEL}, {"PROC", 0, ID, T_VARIABLE_NAME, T_USEL},
              {"P", 0, ID, 0, 0}, {"V", 0, ID, T_VARIABLE_NAME, T_USE}}},
    // A bind variable target is retyped but only ever a use.
    MarkCase{":B := 5;", {{":B", 0, T_BINDVAR_NAME, T_BINDVAR_NAME, T_USE}}},
    MarkCase{"OUT := 1;", {{"OUT", 0, K_OUT, 0, 0}}},
    MarkCase{"X.TYPE := 1;", {{"X", 0, ID, T_VARIABLE_NAME, T_USEL}, {"TYPE", 0, T__131, 0, 0}}},
    // The collection method DELETE is a plain name part.
    MarkCase{"TAB.DELETE(I);", {{"TAB", 0, ID, T_VARIABLE_NAME, T_USEL}, {"DELETE", 0, T__134, 0, 0},
                                {"I", 0, ID, T_VARIABLE_NAME, T_USE}}},
    MarkCase{"PKG.PROC@LINK.DOM(1);",
             {{"PROC", 0, ID, T_VARIABLE_NAME, T_USEL}, {"LINK", 0, ID, T_DBLINK_NAME, T_USE},
              {"DOM", 0, ID, T_DBLINK_NAME, T_USE}}},
    // Labels: defined and referenced alike as uses; EXIT's label unmarked.
    MarkCase{"<<TOP>> NULL; GOTO TOP;", {{"TOP", 0, ID, T_LABEL_NAME, T_USE}, {"TOP", 1, ID, T_LABEL_NAME, T_USE},
                                         {"NULL", 0, R, R, 0}, {"GOTO", 0, R, R, 0}}},
    MarkCase{"LOOP EXIT L1 WHEN X; END LOOP L1;",
             {{"L1", 0, ID, 0, 0}, {"L1", 1, ID, T_LABEL_NAME, T_USE}, {"EXIT", 0, R, R, 0},
              {"WHEN", 0, R, R, 0}, {"LOOP", 1, R, R, 0}}},
    MarkCase{"RAISE P.Q.E;", {{"P", 0, ID, 0, 0}, {"Q", 0, ID, 0, 0}, {"E", 0, ID, T_EXCEPTION_NAME, T_USE}}},
    MarkCase{"RAISE ARRAY.E;", {{"ARRAY", 0, T__138, 0, 0}, {"E", 0, ID, T_EXCEPTION_NAME, T_USE}}},
    // Cursors: OPEN and CLOSE name a cursor, FETCH a qualified name.
    MarkCase{"OPEN S.C1(X) FOR STMT USING A, B.C;",
             {{"S", 0, ID, T_SCHEMA_NAME, T_USE}, {"C1", 0, ID, T_CURSOR_NAME, T_USE},
              {"X", 0, ID, T_VARIABLE_NAME, T_USE}, {"STMT", 0, ID, T_VARIABLE_NAME, T_USE},
              {"A", 0, ID, T_VARIABLE_NAME, T_USEL}, {"B", 0, ID, T_VARIABLE_NAME, T_USEL},
              {"C", 0, ID, T_VARIABLE_NAME, T_USEL}, {"USING", 0, K_USING, 0, 0}, {"FOR", 0, R, R, 0}}},
    MarkCase{"OPEN :CV; CLOSE C1;", {{":CV", 0, T_BINDVAR_NAME, T_BINDVAR_NAME, T_USE},
                                     {"C1", 0, ID, T_CURSOR_NAME, T_USE}, {"CLOSE", 0, R, R, 0}}},
    MarkCase{"FETCH PKG.C1 BULK COLLECT INTO T1, T2 LIMIT N;",
             {{"PKG", 0, ID, T_UNKNOWN, T_USE}, {"C1", 0, ID, T_UNKNOWN, T_USE},
              {"T1", 0, ID, T_VARIABLE_NAME, T_USEL}, {"T2", 0, ID, T_VARIABLE_NAME, T_USEL},
              {"N", 0, ID, T_VARIABLE_NAME, T_USE}, {"BULK", 0, R, R, 0}, {"COLLECT", 0, R, R, 0},
              {"LIMIT", 0, R, R, 0}}},
    MarkCase{"FETCH : CV INTO X;", {{":", 0, COLON, 0, 0}, {"CV", 0, ID, T_UNKNOWN, T_USE},
                                    {"X", 0, ID, T_VARIABLE_NAME, T_USEL}}},
    // Dynamic SQL: INTO targets are lvalues, USING binds are uses.
    MarkCase{"EXECUTE IMMEDIATE S INTO A USING IN OUT B;",
             {{"EXECUTE", 0, R, R, 0}, {"IMMEDIATE", 0, R, R, 0}, {"S", 0, ID, T_VARIABLE_NAME, T_USE},
              {"A", 0, ID, T_VARIABLE_NAME, T_USEL}, {"B", 0, ID, T_VARIABLE_NAME, T_USE},
              {"IN", 0, K_IN, 0, 0}, {"OUT", 0, K_OUT, 0, 0}}},
    MarkCase{"EXECUTE IMMEDIATE S USING X RETURNING INTO Y;",
             {{"X", 0, ID, T_VARIABLE_NAME, T_USE}, {"RETURNING", 0, R, R, 0},
              {"Y", 0, ID, T_VARIABLE_NAME, T_USEL}}},
    // Embedded SQL: only the leading words are retyped.
    MarkCase{"ROLLBACK TO SAVEPOINT A;", {{"ROLLBACK", 0, R, R, 0}, {"TO", 0, T__146, 0, 0},
                                          {"SAVEPOINT", 0, T__189, 0, 0}, {"A", 0, ID, 0, 0}}},
    MarkCase{"SELECT X INTO Y FROM T;", {{"SELECT", 0, R, R, 0}, {"INTO", 0, T__178, 0, 0},
                                         {"FROM", 0, T__142, 0, 0}, {"X", 0, ID, 0, 0}}},
    MarkCase{"LOCK TABLE T IN SHARE MODE; SET TRANSACTION READ ONLY; SAVEPOINT SP;",
             {{"LOCK", 0, R, R, 0}, {"TABLE", 0, R, R, 0}, {"SET", 0, R, R, 0},
              {"TRANSACTION", 0, R, R, 0}, {"SAVEPOINT", 0, R, R, 0}, {"SP", 0, ID, 0, 0}}},
    // Loops: the index is not declared; text keywords stay IDs.
    MarkCase{"FORALL I IN INDICES OF A SAVE EXCEPTIONS DELETE FROM T;",
             {{"I", 0, ID, 0, 0}, {"IN", 0, K_IN, 0, 0}, {"INDICES", 0, ID, R, 0}, {"OF", 0, ID, R, 0},
              {"A", 0, ID, T_VARIABLE_NAME, T_USE}, {"SAVE", 0, ID, R, 0}, {"EXCEPTIONS", 0, ID, R, 0},
              {"DELETE", 0, R, R, 0}}},
    MarkCase{"FOR I IN 1..N LOOP NULL; END LOOP;",
             {{"I", 0, ID, 0, 0}, {"N", 0, ID, 0, 0}, {"FOR", 0, R, R, 0}}},
    MarkCase{"FOR R IN (SELECT A FROM T) LOOP NULL; END LOOP;", {{"SELECT", 0, T__190, 0, 0}}},
    MarkCase{"IF A THEN NULL; ELSIF B THEN NULL; ELSE NULL; END IF;",
             {{"IF", 0, R, R, 0}, {"THEN", 0, R, R, 0}, {"ELSIF", 0, R, R, 0}, {"ELSE", 0, R, R, 0},
              {"END", 0, R, R, 0}, {"IF", 1, R, R, 0}, {"A", 0, ID, T_VARIABLE_NAME, T_USE}}}));

// Inputs that must parse without a single error.
class StatementAccepted : public testing::TestWithParam<const char *> {};

TEST_P(StatementAccepted, ParsesCleanly)
{
    ParseResult r = vostrel::parse(block(GetParam()));
    EXPECT_EQ(r.errors, 0u) << GetParam();
    EXPECT_FALSE(r.listing.empty());
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementAccepted, testing::Values(
    "F(((((1)))));",                                // parameter part through the predicate
    "OPEN CV FOR ((((SELECT 1 FROM DUAL))));",      // query after four parentheses
    "OPEN CV FOR ((((1))));",                       // expression after four parentheses
    "FORALL I IN 1..N INSERT INTO T VALUES (1) SAVE EXCEPTIONS;",
    "FORALL I IN 1..N EXECUTE IMMEDIATE S;",
    "FORALL I IN INDICES..HI DELETE FROM T;",       // INDICES as a lower bound
    "CASE X WHEN 1 THEN NULL; WHEN 2 THEN NULL; ELSE NULL; END CASE;",
    "<<L>> LOOP <<M>> WHILE A LOOP CONTINUE L; END LOOP M; END LOOP L;",
    "EXIT WHEN A; CONTINUE L;",
    "COMMIT WORK COMMENT 'X';",
    "X := Y.Z;"));

// Statements the grammar rejects.
class StatementRejected : public testing::TestWithParam<const char *> {};

TEST_P(StatementRejected, CountsAnError)
{
    ParseResult r = vostrel::parse(block(GetParam()));
    EXPECT_GT(r.errors, 0u) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementRejected, testing::Values(
    "(SELECT 1 INTO X FROM DUAL);",                 // no statement begins with '('
    "EXECUTE P;",                                   // EXECUTE needs IMMEDIATE
    "FETCH :CV INTO X;",                            // one BINDVAR token, not ':' and a name
    "FETCH C1;",                                    // neither INTO nor BULK COLLECT
    "FETCH C1 INTO A LIMIT 10;",                    // LIMIT only after BULK COLLECT
    "FETCH C1 BULK INTO A;",
    "IF A THEN END IF;",                            // empty branches
    "IF A THEN NULL; ELSIF B THEN END IF;",
    "IF A THEN NULL; ELSE END IF;",
    "IF A THEN NULL; END;",
    "EXECUTE IMMEDIATE S USING X INTO Y;",          // tails out of order
    "EXECUTE IMMEDIATE S INTO A RETURNING INTO B;",
    "EXECUTE IMMEDIATE S USING X USING Y;",
    "EXECUTE IMMEDIATE S RETURNING X;",
    "EXECUTE IMMEDIATE S USING OUT, X;",
    "EXECUTE IMMEDIATE S USING OUT IN X;",
    "OPEN CV FOR STMT USING IN X;",                 // OPEN binds take no mode
    "OPEN CV FOR ;",
    "LOOP END LOOP;",
    "FOR I IN LOOP NULL; END LOOP;",
    "WHILE A LOOP NULL; END LOOP",
    "CASE X ELSE NULL; END CASE;",
    "CASE X WHEN 1 THEN END CASE;",
    "FORALL I IN 1..N NULL;",
    "FORALL I IN 1..N SAVE EXCEPTIONS EXECUTE IMMEDIATE S;",
    "FORALL I IN X OF A DELETE FROM T;",
    "FORALL I IN 1..N ((UPDATE T SET X = 1);",
    "INSERT;",
    "LOCK T;",
    "SET X = 1;",
    "SAVEPOINT A B;",
    "SAVEPOINT;",
    "RAISE ARRAY;",
    "RAISE 5;",
    "EXIT FOUND;",
    "RETURN q'[X]';",
    "PIPE ROW (A, B);",
    "GOTO;",
    "X.OUT := 1;",
    "X := ;",
    "F(());",                                       // no parameter starts with ")"
    "PROC@;",
    "<<L NULL;",
    "NULL"));

// Speculation happens only where fixed lookahead cannot decide. Each case
// pairs two statements whose parses differ by exactly `extra` marks on the
// token stream; every operand costs two (the CASE and CAST checks).
struct SpeculationCase {
    const char *base;
    const char *other;
    int extra;
};

void PrintTo(const SpeculationCase &c, std::ostream *os) { *os << c.other; }

class StatementSpeculation : public testing::TestWithParam<SpeculationCase> {};

TEST_P(StatementSpeculation, OnlyWhereLookaheadFails)
{
    const SpeculationCase &c = GetParam();
    ParseResult a = vostrel::parse(block(c.base));
    ParseResult b = vostrel::parse(block(c.other));
    ASSERT_EQ(a.errors + b.errors, 0u);
    EXPECT_EQ(static_cast<long long>(b.marks), static_cast<long long>(a.marks) + c.extra)
        << c.base << " / " << c.other;
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementSpeculation, testing::Values(
    // Swallowed tokens are taken without a look ahead of their own.
    SpeculationCase{"DELETE FROM T WHERE X = 1;", "DELETE FROM T WHERE X = 1 AND Y = 2 OR Z IN (1, 2);", 0},
    SpeculationCase{"COMMIT;", "COMMIT WORK;", 0},
    // A parameter list that starts with an operand is known at once.
    SpeculationCase{"RETURN (1);", "RETURN F(1);", 0},
    SpeculationCase{"RETURN (((1)));", "RETURN F(((1)));", 0},
    // A further name part is speculated on only when it is DELETE.
    SpeculationCase{"A := 1;", "A.B := 1;", 0},
    // A branch that can only be statements is not tried first; CASE, like
    // IF, is chosen by its keyword alone.
    SpeculationCase{"IF A THEN IF B THEN NULL; END IF; END IF;",
                    "CASE WHEN A THEN IF B THEN NULL; END IF; END CASE;", 0},
    // Bounds that cannot begin with a name are a range at once; a name is
    // first tried as a range, in one attempt (its operands are chosen by
    // their first token).
    SpeculationCase{"FORALL I IN 1..2 DELETE FROM T;", "FORALL I IN N..2 DELETE FROM T;", 1},
    // A query after up to three parentheses needs only its own prediction.
    SpeculationCase{"OPEN C;", "OPEN C FOR (((SELECT 1 FROM DUAL)));", 1}));

TEST(StatementErrors, EmbeddedSqlAtEndOfInputStillNeedsItsSemicolon)
{
    ParseResult r = vostrel::parse("BEGIN UPDATE T SET X = 1");
    EXPECT_GT(r.errors, 0u);
}

}  // namespace
