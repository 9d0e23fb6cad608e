// The query structure: SELECT statements and subqueries, set operators,
// the select list, WITH, literal lists, ORDER BY and FOR UPDATE, CONNECT BY
// and GROUP BY, PIVOT and UNPIVOT, and MODEL. Trees are written as
// s-expressions (query_support.h); whole statements' listings are the
// goldens under golden/query.
#include "query_support.h"
#include "growth.h"

namespace {

using namespace query_support;

// The select list that a bare star produces, as sexpr writes it: a T_COLUMN_LIST node whose one
// T_SELECT_COLUMN child holds the star leaf. It is spliced into nearly every expected tree below,
// so a change to how the select list is built shows up here first.
const std::string kStarFrom = "(T_COLUMN_LIST (T_SELECT_COLUMN *))";

// SELECT * FROM <table> as select_statement builds it.
std::string selectStar(const std::string &table) { return "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM " + table + "))"; }

// One input for a rule and what the rule must give back for it. The tree is compared with
// Outcome::tree, so a rule that returns several top-level elements is written as those elements
// joined by single blanks.
struct Case {
    const char *text;
    // The expected sexpr string; it is empty when the rule matches nothing, as
    // cell_reference_options does on "RULES".
    std::string tree;
    // A non-empty value means the rule stopped early without counting an error and left that token
    // for its caller, which is how the cases below show where a rule gives up.
    const char *next;  // the first token left unread ("" at the end)
};

// Runs each case on its own parser, since run builds a fresh SqlRuleRun per text. Each case checks
// three things: the error count is zero, the tree matches and the next unread token matches. All
// three are EXPECT checks, so one failing case does not stop the later ones.
void expectCases(const RuleCall &call, std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        // Every case runs from the same source line, so the trace labels each failure with the
        // input text that caused it.
        SCOPED_TRACE(c.text);
        // The error count is checked apart from the tree. A recovery that drops a token can still
        // leave a tree that looks right.
        Outcome r = run(c.text, call);
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.tree, c.tree);
        EXPECT_EQ(r.next, c.next);
    }
}

// ---------------------------------------------------------------------------
// SELECT statement and query block

TEST(SelectStatement, Forms)
{
    // select_statement wraps a query block in a T_SELECT root and a parenthesised query in
    // T_SUBQUERY. Each extra pair of parentheses adds one more T_SUBQUERY level. UNION is accepted
    // in the quantifier slot here but not by query_block, as the QueryBlock test shows.
    expectCases(CALL(select_statement),
                {
                    {"SELECT * FROM T", selectStar("T"), ""},
                    {"SELECT DISTINCT * FROM T", "(T_SELECT SELECT DISTINCT " + kStarFrom + " (T_FROM FROM T))", ""},
                    {"SELECT UNIQUE * FROM T", "(T_SELECT SELECT UNIQUE " + kStarFrom + " (T_FROM FROM T))", ""},
                    {"SELECT ALL * FROM T", "(T_SELECT SELECT ALL " + kStarFrom + " (T_FROM FROM T))", ""},
                    // UNION stands where DISTINCT would.
                    {"SELECT UNION * FROM T", "(T_SELECT SELECT UNION " + kStarFrom + " (T_FROM FROM T))", ""},
                    // The INTO list is parsed but not in the tree.
                    {"SELECT * INTO X, :Y FROM T", selectStar("T"), ""},
                    {"WITH Q AS (SELECT * FROM T) SELECT * FROM Q",
                     "(T_SELECT (T_WITH WITH Q AS ( " + selectStar("T") + " )) SELECT " + kStarFrom + " (T_FROM FROM Q))", ""},
                    // Before a parenthesis the WITH clause is parsed but left out.
                    {"WITH Q AS (SELECT * FROM T) (SELECT * FROM Q)", "(T_SUBQUERY ( " + selectStar("Q") + " ))", ""},
                    {"(SELECT * FROM T)", "(T_SUBQUERY ( " + selectStar("T") + " ))", ""},
                    {"((SELECT * FROM T))", "(T_SUBQUERY ( (T_SUBQUERY ( " + selectStar("T") + " )) ))", ""},
                    {"SELECT * FROM T FOR UPDATE NOWAIT",
                     "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM T) (T_FOR_UPDATE_CLAUSE FOR UPDATE NOWAIT))", ""},
                });
    // The INTO case runs again to look at the token marks, because the tree drops the INTO list.
    // INTO is marked as a reserved word, X as an unknown identifier and :Y as a bind variable
    // name.
    Outcome into = run("SELECT * INTO X, :Y FROM T", CALL(select_statement));
    expectMark(into, "INTO", kWord);
    expectMark(into, "X", kUnknown);
    // No named Mark exists for a bind variable, so the three values are written out.
    expectMark(into, ":Y", Mark{BINDVAR, T_BINDVAR_NAME, 0});
    // The tree for this form leaves out the WITH clause, yet its query name is still marked as a
    // declared table alias. markOf finds the first Q, which is the one right after WITH.
    Outcome with = run("WITH Q AS (SELECT * FROM T) (SELECT * FROM Q)", CALL(select_statement));
    expectMark(with, "Q", kAliasDecl);
}

// Each T_UNION node holds the operator words and the whole right operand as a T_SELECT. A later
// operator becomes a child of that operand, not of the first query, so a chain of three operators
// nests three T_UNION nodes deep.
TEST(SelectStatement, SetOperatorsNestToTheRight)
{
    expectCases(CALL(select_statement),
                {
                    {"SELECT * FROM T UNION SELECT * FROM U",
                     "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM T) (T_UNION UNION " + selectStar("U") + "))", ""},
                    // The second operand takes the operator after it.
                    {"SELECT * FROM T UNION ALL SELECT * FROM U MINUS SELECT * FROM V INTERSECT SELECT * FROM W",
                     "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM T) (T_UNION UNION ALL (T_SELECT SELECT " + kStarFrom +
                         " (T_FROM FROM U) (T_UNION MINUS (T_SELECT SELECT " + kStarFrom +
                         " (T_FROM FROM V) (T_UNION INTERSECT " + selectStar("W") + "))))))",
                     ""},
                    // A FOR UPDATE after the last operand belongs to it.
                    {"SELECT * FROM T UNION SELECT * FROM U FOR UPDATE",
                     "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM T) (T_UNION UNION (T_SELECT SELECT " + kStarFrom +
                         " (T_FROM FROM U) (T_FOR_UPDATE_CLAUSE FOR UPDATE))))",
                     ""},
                });
}

// What follows an operand's own ORDER BY or FOR UPDATE goes back to the
// operands still open to its left: the next set operator to the nearest
// one, a clause that operand has passed to the one before it.
TEST(SelectStatement, ClausesAfterAClosedOperand)
{
    // U's T_SELECT is deliberately left without its closing parenthesis. Each case then appends
    // the clauses that U keeps before closing it and adds what moves back out to T.
    const std::string u = "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM U)";
    // Tracing the first case: ORDER BY X closes U, so the next UNION V becomes a second T_UNION
    // child of T. In the third case, U takes FOR UPDATE, ORDER BY X and one more FOR UPDATE, and
    // only the last FOR UPDATE goes back to T.
    expectCases(CALL(select_statement),
                {
                    {"SELECT * FROM T UNION SELECT * FROM U ORDER BY X UNION SELECT * FROM V",
                     "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM T) (T_UNION UNION " + u +
                         " (T_ORDER_BY_CLAUSE ORDER BY X))) (T_UNION UNION " + selectStar("V") + "))",
                     ""},
                    {"SELECT * FROM T UNION SELECT * FROM U ORDER BY X ORDER BY Y",
                     "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM T) (T_UNION UNION " + u +
                         " (T_ORDER_BY_CLAUSE ORDER BY X))) (T_ORDER_BY_CLAUSE ORDER BY Y))",
                     ""},
                    {"SELECT * FROM T MINUS SELECT * FROM U FOR UPDATE ORDER BY X FOR UPDATE FOR UPDATE",
                     "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM T) (T_UNION MINUS " + u +
                         " (T_FOR_UPDATE_CLAUSE FOR UPDATE) (T_ORDER_BY_CLAUSE ORDER BY X) (T_FOR_UPDATE_CLAUSE FOR "
                         "UPDATE))) (T_FOR_UPDATE_CLAUSE FOR UPDATE))",
                     ""},
                    {"(SELECT * FROM T) UNION (SELECT * FROM U) INTERSECT (SELECT * FROM V)",
                     "(T_SUBQUERY ( " + selectStar("T") + " ) (T_UNION UNION (T_SUBQUERY ( " + selectStar("U") +
                         " ) (T_UNION INTERSECT (T_SUBQUERY ( " + selectStar("V") + " ))))))",
                     ""},
                });
}

// A set operator whose operand does not parse ends the chain before it.
// A parenthesised operand takes every clause that begins after it, so one
// that does not parse there fails that operand and each parenthesised
// operand before it back to the last plain one.
TEST(SelectStatement, AChainEndsBeforeAnOperandThatDoesNotParse)
{
    // T's T_SELECT is left open in the same way, so each case appends only what T kept.
    const std::string t = "(T_SELECT SELECT " + kStarFrom + " (T_FROM FROM T)";
    // For "UNION 5", the chain ends after U, the second UNION is left unread and no error is
    // counted. When a parenthesised U fails at a trailing ORDER, everything back to T is undone,
    // and the first UNION is left. In the last case, the plain U survives and only the
    // parenthesised V is dropped.
    expectCases(CALL(select_statement),
                {
                    {"SELECT * FROM T UNION SELECT * FROM U UNION 5",
                     t + " (T_UNION UNION " + selectStar("U") + "))", "UNION"},
                    {"SELECT * FROM T UNION SELECT * FROM U UNION SELECT * FROM V ORDER",
                     t + " (T_UNION UNION (T_SELECT SELECT " + kStarFrom + " (T_FROM FROM U) (T_UNION UNION " +
                         selectStar("V") + "))))",
                     "ORDER"},
                    {"SELECT * FROM T UNION (SELECT * FROM U) ORDER", selectStar("T"), "UNION"},
                    {"SELECT * FROM T UNION (SELECT * FROM U) UNION (SELECT * FROM V) ORDER", selectStar("T"), "UNION"},
                    {"SELECT * FROM T UNION (SELECT * FROM U) UNION SELECT * FROM V ORDER", selectStar("T"), "UNION"},
                    {"SELECT * FROM T UNION SELECT * FROM U UNION (SELECT * FROM V) ORDER",
                     t + " (T_UNION UNION " + selectStar("U") + "))", "UNION"},
                });
}

// For each clause word with nothing valid after it, select_statement stops before the word with no
// error and a tree of just SELECT * FROM T. The whole statement then counts the leftover as one
// error.
TEST(SelectStatement, AClauseThatDoesNotParseIsLeftToTheCaller)
{
    // "INTERSECT 5" stands for an operator whose operand is not a query. The others are clause
    // words that are cut short.
    for (const char *clause : {"WHERE", "CONNECT BY", "START WITH", "GROUP BY", "HAVING", "UNION",
                               "INTERSECT 5", "MINUS", "FOR UPDATE OF", "ORDER BY", "FOR", "ORDER"}) {
        // The prefix "SELECT * FROM T " is 16 characters, so the substring below is the clause's
        // first word. For "CONNECT BY", find returns 23, which gives 7 characters: "CONNECT". For
        // "ORDER", find returns npos, the count wraps to a huge value, and substr takes the rest
        // of the text.
        std::string text = std::string("SELECT * FROM T ") + clause;
        SCOPED_TRACE(text);
        Outcome rule = run(text, CALL(select_statement));
        EXPECT_EQ(rule.errors, 0u);
        EXPECT_EQ(rule.tree, selectStar("T"));
        EXPECT_EQ(rule.next, text.substr(16, text.find(' ', 16) - 16));
        // The statement reports it once, as the token after the statement.
        Outcome statement = run(text);
        // Only the count and the first report's type are checked here, not the statement's tree.
        expectOneError(statement, ANTLR3_MISMATCHED_SET_EXCEPTION);
    }
    // MODEL before another word is no MODEL clause; before MAIN, PARTITION
    // or DIMENSION it is one, malformed or not.
    Outcome model = run("SELECT * FROM T MODEL RETURN UPDATED ROWS", CALL(select_statement));
    // MODEL followed by RETURN is left unread with no error, so the caller decides what to do with
    // it.
    EXPECT_EQ(model.errors, 0u);
    EXPECT_EQ(model.next, "MODEL");
    // After MAIN, the MODEL clause is entered and then fails inside itself. Any of the four
    // mismatch kinds is accepted, since the test does not pin which one recovery reports.
    Outcome main = run("SELECT * FROM T MODEL MAIN", CALL(select_statement));
    ASSERT_FALSE(main.reports.empty());
    EXPECT_TRUE(isMismatch(main.reports[0]));
}

// The first check runs through the start rule, the default in run, so the WITH clause is followed
// by a statement word that is not a query.
TEST(SelectStatement, Errors)
{
    // Neither SELECT nor a parenthesis after the WITH clause.
    expectOneError(run("WITH Q AS (SELECT * FROM T) DELETE FROM T"), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // After the select list, FROM is required. T in its place gives a token mismatch rather than a
    // rule choice failure.
    Outcome noFrom = run("SELECT * T", CALL(select_statement));
    ASSERT_FALSE(noFrom.reports.empty());
    EXPECT_TRUE(isMismatch(noFrom.reports[0]));
}

// query_block builds no root node. Its result is a flat row of elements (SELECT, the column list,
// FROM, T) that run joins with blanks.
TEST(QueryBlock, ClausesTakenOnTheirFirstWord)
{
    expectCases(CALL(query_block), {
                                       {"SELECT * FROM T", "SELECT " + kStarFrom + " FROM T", ""},
                                       {"SELECT ALL * FROM T", "SELECT ALL " + kStarFrom + " FROM T", ""},
                                   });
    // UNION is no set quantifier here: it reaches the select list.
    expectOneError(run("SELECT UNION * FROM T", CALL(query_block)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // An empty WHERE is an error inside the clause.
    Outcome where = run("SELECT * FROM T WHERE", CALL(query_block));
    // Only the count is pinned here, at exactly one. The report type is not checked.
    EXPECT_EQ(where.errors, 1u);
    // GROUP without BY is likewise one error inside the clause, not a clause left to the caller.
    Outcome group = run("SELECT * FROM T GROUP", CALL(query_block));
    EXPECT_EQ(group.errors, 1u);
}

// ---------------------------------------------------------------------------
// Subqueries and set operators

TEST(Subquery, FormsAndTrailingClauses)
{
    // subquery itself puts no T_SUBQUERY above its own parentheses; that node comes from the rule
    // that calls it. So only the inner query of "((...))" is wrapped. A set operator or FOR UPDATE
    // after the closing parenthesis follows it as a sibling element.
    expectCases(CALL(subquery), {
                                    {"(SELECT * FROM T)", "( " + selectStar("T") + " )", ""},
                                    {"((SELECT * FROM T))", "( (T_SUBQUERY ( " + selectStar("T") + " )) )", ""},
                                    {"(SELECT * FROM T) UNION (SELECT * FROM U)",
                                     "( " + selectStar("T") + " ) (T_UNION UNION (T_SUBQUERY ( " + selectStar("U") + " )))", ""},
                                    {"(SELECT * FROM T) FOR UPDATE", "( " + selectStar("T") + " ) (T_FOR_UPDATE_CLAUSE FOR UPDATE)", ""},
                                    // WHERE is no trailing clause.
                                    {"(SELECT * FROM T) WHERE", "( " + selectStar("T") + " )", "WHERE"},
                                    // After a doubly parenthesised query a malformed
                                    // clause is left over, the inner parentheses flat.
                                    {"((SELECT * FROM T)) GROUP A", "( ( " + selectStar("T") + " ) )", "GROUP"},
                                });
}

TEST(Subquery, Errors)
{
    // No parenthesis.
    expectOneError(run("SELECT * FROM T", CALL(subquery)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // A malformed clause after a plain query sends it to the form that
    // needs one more pair of parentheses: the error is at SELECT.
    Outcome group = run("(SELECT * FROM T) GROUP A", CALL(subquery));
    expectOneError(group, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // Only the opening parenthesis and the runtime's error node text are left, so nothing of the
    // inner query reaches the tree.
    EXPECT_EQ(group.tree, "( Tree Error Node )");
}

TEST(UnionClause, OperatorAndOperand)
{
    // The operand after the operator may be a plain query, a WITH-prefixed query (wrapped in
    // T_SELECT with its T_WITH child) or a parenthesised query (wrapped in T_SUBQUERY).
    expectCases(CALL(union_clause),
                {
                    {"UNION ALL SELECT * FROM U", "(T_UNION UNION ALL " + selectStar("U") + ")", ""},
                    {"MINUS WITH Q AS (SELECT * FROM T) SELECT * FROM Q",
                     "(T_UNION MINUS (T_SELECT (T_WITH WITH Q AS ( " + selectStar("T") + " )) SELECT " + kStarFrom +
                         " (T_FROM FROM Q)))",
                     ""},
                    {"INTERSECT (SELECT * FROM U)", "(T_UNION INTERSECT (T_SUBQUERY ( " + selectStar("U") + " )))", ""},
                });
    // The operator is marked as a reserved word and its ALL as an operator part, which is the pair
    // kWord and kPart.
    Outcome r = run("UNION ALL SELECT * FROM U", CALL(union_clause));
    expectMark(r, "UNION", kWord);
    expectMark(r, "ALL", kPart);
    // A number is no operand. EXCEPT is no set operator at all, so the rule has no alternative to
    // take at either point.
    expectOneError(run("UNION 5", CALL(union_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectOneError(run("EXCEPT SELECT * FROM U", CALL(union_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// Select list

TEST(SelectList, StarForms)
{
    // Each starred item is one T_SELECT_COLUMN. Its qualifiers and dots stay as leaves in order,
    // and an alias, with or without AS, follows the star inside the same node.
    expectCases(CALL(select_list),
                {
                    {"*", "(T_COLUMN_LIST (T_SELECT_COLUMN *))", ""},
                    {"T.*, S.T.*", "(T_COLUMN_LIST (T_SELECT_COLUMN T . *) , (T_SELECT_COLUMN S . T . *))", ""},
                    {"* X", "(T_COLUMN_LIST (T_SELECT_COLUMN * X))", ""},
                    {"T.* AS X", "(T_COLUMN_LIST (T_SELECT_COLUMN T . * AS X))", ""},
                    {"CUBE.*", "(T_COLUMN_LIST (T_SELECT_COLUMN CUBE . *))", ""},
                    {"ROWID.*", "(T_COLUMN_LIST (T_SELECT_COLUMN ROWID . *))", ""},
                    // A bare AS is an alias before FROM.
                    {"* AS FROM", "(T_COLUMN_LIST (T_SELECT_COLUMN * AS))", "FROM"},
                });
    // In S.T.*, the first name is marked as a schema and the second as a table alias in use. A
    // single qualifier is also an alias in use, and the word after the star is a column alias.
    Outcome r = run("S.T.*, U.* X", CALL(select_list));
    expectMark(r, "S", kSchema);
    expectMark(r, "T", kAliasUse);
    expectMark(r, "U", kAliasUse);
    expectMark(r, "X", kColumnAlias);
    // CUBE keeps its own token type, T__231, yet still gets the alias-use marks. ROWID before .*
    // is marked only as a reserved word.
    expectMark(run("CUBE.*", CALL(select_list)), "CUBE", Mark{T__231, T_TABLE_ALIAS, T_USE});
    expectMark(run("ROWID.*", CALL(select_list)), "ROWID", kWord);
}

// Each text is written as a whole statement to keep it readable. Dropping its first 7 characters
// ("SELECT ") hands the item and " FROM T" to displayed_column; for example, "SELECT A 'X' FROM T"
// becomes "A 'X' FROM T".
TEST(SelectList, ItemsRefusedBeforeTheExpressionRulesRun)
{
    // The item's form is decided on the tokens ahead; these fit none. Each
    // error stands alone, before any expression rule consumed a token.
    for (const char *text : {"SELECT A 'X' FROM T", "SELECT A = 1 FROM T", "SELECT T.A = 1 FROM T",
                             "SELECT T.A[1] FROM T", "SELECT T.'X' FROM T", "SELECT S.T.'X' FROM T", "SELECT FROM T",
                             "SELECT INTERVAL 5 FROM T", "SELECT SQL%TYPE FROM T"}) {
        SCOPED_TRACE(text);
        Outcome item = run(std::string(text).substr(7), CALL(displayed_column));
        expectOneError(item, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
        // No name rule has marked the first token, where the error stands.
        EXPECT_EQ(item.tokens[0].user1, 0u);
        // The report's position text equals the first token's text. This pins the error to the
        // item's start, not to some later token an expression rule reached.
        EXPECT_EQ(item.reports.at(0).at, item.tokens[0].text);
    }
    // After a comma the next item must begin like one.
    expectOneError(run("*, FROM", CALL(select_list)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// WITH clause

TEST(WithClause, NamedQueries)
{
    // subquery_factoring_clause writes each named query as bare parentheses around the T_SELECT,
    // with no T_SUBQUERY node.
    const std::string q = "( " + selectStar("T") + " )";
    // Named queries are separated by a comma leaf inside the one T_WITH node. A column list after
    // the name is parsed as a select list, so it appears as a T_COLUMN_LIST.
    expectCases(CALL(subquery_factoring_clause),
                {
                    {"WITH Q AS (SELECT * FROM T)", "(T_WITH WITH Q AS " + q + ")", ""},
                    {"WITH Q1 AS (SELECT * FROM T), Q2 AS (SELECT * FROM T)",
                     "(T_WITH WITH Q1 AS " + q + " , Q2 AS " + q + ")", ""},
                    {"WITH Q (*) AS (SELECT * FROM T)",
                     "(T_WITH WITH Q ( (T_COLUMN_LIST (T_SELECT_COLUMN *)) ) AS " + q + ")", ""},
                });
    // Each query name, not only the first, is marked as a declared table alias.
    Outcome r = run("WITH Q1 AS (SELECT * FROM T), Q2 AS (SELECT * FROM T)", CALL(subquery_factoring_clause));
    expectMark(r, "Q1", kAliasDecl);
    expectMark(r, "Q2", kAliasDecl);
    // A name without AS must be reported. Neither the count nor the type is pinned.
    ASSERT_FALSE(run("WITH Q (SELECT * FROM T)", CALL(subquery_factoring_clause)).reports.empty());
}

TEST(WithClause, SearchAndCycle)
{
    // search_clause builds no root node. The four ordering options can all appear on one item, and
    // "AS X" and "AS" are kept in the tree as the plain words of two items.
    expectCases(CALL(search_clause),
                {
                    {"SEARCH DEPTH FIRST BY A SET ORD", "SEARCH DEPTH FIRST BY A SET ORD", ""},
                    {"SEARCH BREADTH FIRST BY A DESC NULLS FIRST, B SET ORD",
                     "SEARCH BREADTH FIRST BY A DESC NULLS FIRST , B SET ORD", ""},
                    {"SEARCH DEPTH FIRST BY A ASC DESC NULLS FIRST NULLS LAST SET ORD",
                     "SEARCH DEPTH FIRST BY A ASC DESC NULLS FIRST NULLS LAST SET ORD", ""},
                    {"SEARCH DEPTH FIRST BY AS X, AS SET ORD", "SEARCH DEPTH FIRST BY AS X , AS SET ORD", ""},
                });
    // A signed literal keeps its sign as a separate leaf, so "-1" comes out as "- 1".
    expectCases(CALL(cycle_clause),
                {
                    {"CYCLE A, B SET CYC TO 'Y' DEFAULT 'N'", "CYCLE A , B SET CYC TO 'Y' DEFAULT 'N'", ""},
                    {"CYCLE A SET CYC TO 1 DEFAULT -1", "CYCLE A SET CYC TO 1 DEFAULT - 1", ""},
                });
    // The ordering column is marked as a column alias, SET as an operator part and the target ORD
    // as unknown.
    Outcome s = run("SEARCH DEPTH FIRST BY A SET ORD", CALL(search_clause));
    for (const char *word : {"SEARCH", "DEPTH", "FIRST", "BY"}) expectMark(s, word, kWord);
    expectMark(s, "A", kColumnAlias);
    expectMark(s, "SET", kPart);
    expectMark(s, "ORD", kUnknown);
    // In the cycle clause, the SET target is likewise unknown and each cycle column is a column
    // alias.
    Outcome c = run("CYCLE A SET CYC TO 1 DEFAULT -1", CALL(cycle_clause));
    expectMark(c, "CYC", kUnknown);
    expectMark(c, "A", kColumnAlias);

    // Both in the WITH clause; a SEARCH after a CYCLE ends it.
    const std::string q = "( " + selectStar("T") + " )";
    // SEARCH before CYCLE gives both in the clause. CYCLE first ends the clause after it, and
    // SEARCH is left unread with no error.
    expectCases(CALL(subquery_factoring_clause),
                {
                    {"WITH Q AS (SELECT * FROM T) SEARCH DEPTH FIRST BY A SET O CYCLE A SET C TO 1 DEFAULT 0",
                     "(T_WITH WITH Q AS " + q + " SEARCH DEPTH FIRST BY A SET O CYCLE A SET C TO 1 DEFAULT 0)", ""},
                    {"WITH Q AS (SELECT * FROM T) CYCLE A SET C TO 1 DEFAULT 0 SEARCH DEPTH FIRST BY A SET O",
                     "(T_WITH WITH Q AS " + q + " CYCLE A SET C TO 1 DEFAULT 0)", "SEARCH"},
                });
}

TEST(WithClause, SearchErrors)
{
    // The word after SEARCH must be DEPTH or BREADTH. Another identifier or a number gives no
    // viable alternative.
    expectOneError(run("SEARCH WIDE FIRST BY A SET ORD", CALL(search_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectOneError(run("SEARCH 1 FIRST BY A SET ORD", CALL(search_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // NULLS not followed by FIRST must be NULLS LAST.
    Outcome nulls = run("SEARCH DEPTH FIRST BY A NULLS SET ORD", CALL(search_clause));
    ASSERT_FALSE(nulls.reports.empty());
    EXPECT_TRUE(isMismatch(nulls.reports[0]));
    // NULL is refused as the TO value, which matches signed_literal refusing NULL below.
    expectOneError(run("CYCLE A SET C TO NULL DEFAULT 0", CALL(cycle_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// Literal lists

TEST(Literals, ValuesListsAndTuples)
{
    // A sign is its own leaf in front of the number. A string takes no sign, as the "-'A'" check
    // below shows.
    expectCases(CALL(signed_literal), {
                                          {"5", "5", ""},
                                          {"+5", "+ 5", ""},
                                          {"-5", "- 5", ""},
                                          {"'A'", "'A'", ""},
                                      });
    // Literals in a list are separated by comma leaves. A tuple list keeps each tuple's
    // parentheses as leaves too, with no node of its own.
    expectCases(CALL(literal_list), {{"1, -2, 'X'", "1 , - 2 , 'X'", ""}});
    expectCases(CALL(literal_tuple_list),
                {{"(1, 'A'), (2, 'B')", "( 1 , 'A' ) , ( 2 , 'B' )", ""}});
    // A sign is followed by a required number, so a string after it is a token mismatch rather
    // than a failed choice.
    Outcome sign = run("-'A'", CALL(signed_literal));
    ASSERT_FALSE(sign.reports.empty());
    EXPECT_TRUE(isMismatch(sign.reports[0]));
    // Among NULL, a bind variable and an identifier, none begins a signed literal, so each fails
    // at the rule's first decision.
    for (const char *text : {"NULL", ":B", "X"}) {
        SCOPED_TRACE(text);
        expectOneError(run(text, CALL(signed_literal)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    }
    // A tuple holds at least one value; a comma needs a value after it.
    expectOneError(run("()", CALL(literal_tuple)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // A comma followed by ")" has no value after it and fails the same way as an empty tuple.
    expectOneError(run("(1, 2, )", CALL(literal_tuple)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// ORDER BY and FOR UPDATE

TEST(OrderBy, SiblingsMustBeTheWord)
{
    // An identifier after ORDER is taken as the keyword rule for SIBLINGS, whose check then fails.
    // The test pins the rule name "k_siblings" and the stored predicate text.
    expectFailedPredicate(run("ORDER X BY A", CALL(order_by_clause)), "SIBLINGS");
}

TEST(ForUpdate, WaitOptions)
{
    // At most one wait option is taken. When WAIT or SKIP is not followed by what it needs, the
    // rule keeps only FOR UPDATE and leaves that word unread without an error.
    expectCases(CALL(for_update_clause),
                {
                    {"FOR UPDATE", "(T_FOR_UPDATE_CLAUSE FOR UPDATE)", ""},
                    {"FOR UPDATE NOWAIT", "(T_FOR_UPDATE_CLAUSE FOR UPDATE NOWAIT)", ""},
                    {"FOR UPDATE WAIT 10", "(T_FOR_UPDATE_CLAUSE FOR UPDATE WAIT 10)", ""},
                    {"FOR UPDATE SKIP LOCKED", "(T_FOR_UPDATE_CLAUSE FOR UPDATE SKIP LOCKED)", ""},
                    // Only one option; a word that begins none is left.
                    {"FOR UPDATE NOWAIT WAIT 5", "(T_FOR_UPDATE_CLAUSE FOR UPDATE NOWAIT)", "WAIT"},
                    {"FOR UPDATE WAIT X", "(T_FOR_UPDATE_CLAUSE FOR UPDATE)", "WAIT"},
                    {"FOR UPDATE SKIP X", "(T_FOR_UPDATE_CLAUSE FOR UPDATE)", "SKIP"},
                });
    // Every word of the clause, including SKIP and LOCKED, is marked as a reserved word.
    Outcome r = run("FOR UPDATE SKIP LOCKED", CALL(for_update_clause));
    for (const char *word : {"FOR", "UPDATE", "SKIP", "LOCKED"}) expectMark(r, word, kWord);
    // An identifier before a number must be WAIT.
    expectFailedPredicate(run("FOR UPDATE X 10", CALL(for_update_clause)), "WAIT");
    // SKIP before a number also goes to the keyword rule for WAIT, so it fails there and not at
    // LOCKED.
    expectFailedPredicate(run("FOR UPDATE SKIP 10", CALL(for_update_clause)), "WAIT");
    // FOR must be followed by UPDATE, so X is a token mismatch.
    Outcome noUpdate = run("FOR X", CALL(for_update_clause));
    ASSERT_FALSE(noUpdate.reports.empty());
    EXPECT_TRUE(isMismatch(noUpdate.reports[0]));
}

// ---------------------------------------------------------------------------
// CONNECT BY and GROUP BY

TEST(HierarchicalAndGroupBy, FormIsChosenOnTheFirstWord)
{
    // Each of the three rules chooses its form on the first word alone, so an unrelated first word
    // fails before anything is consumed.
    expectOneError(run("ORDER BY A", CALL(hierarchical_query_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectOneError(run("ORDER BY A", CALL(group_by_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectOneError(run("GROUPING (A)", CALL(rollup_cube_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // GROUP alone takes the GROUP-first form; BY is then required.
    Outcome group = run("GROUP A", CALL(group_by_clause));
    ASSERT_FALSE(group.reports.empty());
    // Which mismatch kind recovery reports for the missing BY is not pinned.
    EXPECT_TRUE(isMismatch(group.reports[0]));
    // An item must begin like an expression.
    expectOneError(run("GROUP BY )", CALL(group_by_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// PIVOT and UNPIVOT

TEST(Pivot, WordErrors)
{
    // An identifier after PIVOT must be XML.
    expectFailedPredicate(run("PIVOT FOO (SUM(X) FOR K IN (1))", CALL(pivot_clause)), "XML");
    // After UNPIVOT, INCLUDE or EXCLUDE and nothing else.
    expectOneError(run("UNPIVOT KEEP NULLS (V FOR K IN (A))", CALL(unpivot_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // INCLUDE must be followed by NULLS, so the parenthesis in its place is a token mismatch.
    Outcome nulls = run("UNPIVOT INCLUDE (V FOR K IN (A))", CALL(unpivot_clause));
    ASSERT_FALSE(nulls.reports.empty());
    EXPECT_TRUE(isMismatch(nulls.reports[0]));
    // pivot_for_clause needs FOR and then a column, and pivot_in_clause needs at least one value
    // between its parentheses.
    expectOneError(run("FOR", CALL(pivot_for_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectOneError(run("X", CALL(pivot_for_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectOneError(run("IN ()", CALL(pivot_in_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// MODEL

TEST(Model, WordErrors)
{
    // MODEL must be followed by MAIN, PARTITION or DIMENSION.
    Outcome model = run("MODEL RETURN UPDATED ROWS", CALL(model_clause));
    ASSERT_FALSE(model.reports.empty());
    // Only the type and the rule name "k_model" are checked here. Unlike expectFailedPredicate,
    // the stored message is not compared.
    EXPECT_EQ(model.reports[0].type, static_cast<ANTLR3_UINT32>(ANTLR3_FAILED_PREDICATE_EXCEPTION));
    EXPECT_EQ(model.reports[0].ruleName, "k_model");
    // A model's name is an ID.
    Outcome name = run("MODEL MAIN SQL DIMENSION BY (A) MEASURES (B) (B[1] = 0)", CALL(model_clause));
    ASSERT_FALSE(name.reports.empty());
    EXPECT_TRUE(isMismatch(name.reports[0]));

    // UNIQUE must be followed by DIMENSION or SINGLE, so NAV there has no alternative. A
    // misspelled SINGLE, KEEP or UPDATED reaches that word's keyword rule and fails its check.
    expectOneError(run("UNIQUE NAV", CALL(cell_reference_options)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectFailedPredicate(run("UNIQUE SINGULAR REFERENCE", CALL(cell_reference_options)), "SINGLE");
    expectFailedPredicate(run("KEPT NAV", CALL(cell_reference_options)), "KEEP");
    expectFailedPredicate(run("RETURN CHANGED ROWS", CALL(return_rows_clause)), "UPDATED");
    // A number in the RETURN slot fails at the rule's choice, not at a keyword check.
    expectOneError(run("RETURN 1 ROWS", CALL(return_rows_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // An identifier after RULES that begins none of the clause's parts gives no viable
    // alternative.
    expectOneError(run("RULES FOO ORDER (B[1] = 0)", CALL(model_rules_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // RULES before a number is no RULES part: the ITERATE part takes it.
    expectFailedPredicate(run("RULES (1) (B[1] = 0)", CALL(model_rules_clause)), "ITERATE");
    // AUTOMATIC without ORDER is taken as the update mode.
    expectFailedPredicate(run("RULES AUTOMATIC (B[1] = 0)", CALL(model_rules_clause)), "UPSERT");
}

TEST(Model, OptionsAreOptional)
{
    // Every option is optional, so "RULES" yields an empty tree with no error and RULES left
    // unread.
    expectCases(CALL(cell_reference_options),
                {
                    {"IGNORE NAV UNIQUE DIMENSION", "IGNORE NAV UNIQUE DIMENSION", ""},
                    {"KEEP NAV", "KEEP NAV", ""},
                    {"UNIQUE SINGLE REFERENCE", "UNIQUE SINGLE REFERENCE", ""},
                    {"RULES", "", "RULES"},
                });
    // RETURN must be followed by UPDATED or ALL and then ROWS. The tree keeps all three words as
    // flat leaves.
    expectCases(CALL(return_rows_clause), {
                                              {"RETURN UPDATED ROWS", "RETURN UPDATED ROWS", ""},
                                              {"RETURN ALL ROWS", "RETURN ALL ROWS", ""},
                                          });
}

// A lone comparison as the condition rules build it.
std::string cond(const std::string &comparison)
{
    // The comparison string is placed inside the three nodes as it is, so it must already use
    // sexpr spacing. For example, cond("A = 1") gives "(T_COND_OR_SEQ (T_COND_AND_SEQ
    // (T_OPERATOR_BINARY A = 1)))".
    return "(T_COND_OR_SEQ (T_COND_AND_SEQ (T_OPERATOR_BINARY " + comparison + ")))";
}

TEST(SelectList, ExpressionItemsAndTheirMarks)
{
    // Expression items sit in T_SELECT_COLUMN nodes just as starred ones do. Their tokens,
    // function parentheses and signs stay as flat leaves, and an alias follows inside the same
    // node.
    expectCases(CALL(select_list),
                {
                    {"A, B X, C AS Y, T.C, S.T.C",
                     "(T_COLUMN_LIST (T_SELECT_COLUMN A) , (T_SELECT_COLUMN B X) , (T_SELECT_COLUMN C AS Y) , "
                     "(T_SELECT_COLUMN T . C) , (T_SELECT_COLUMN S . T . C))",
                     ""},
                    {"COUNT(*) N, :B, 'S', -A", "(T_COLUMN_LIST (T_SELECT_COLUMN COUNT ( * ) N) , (T_SELECT_COLUMN :B) , "
                                                "(T_SELECT_COLUMN 'S') , (T_SELECT_COLUMN - A))",
                     ""},
                    // A cell reference is an expression too.
                    {"B[1] V", "(T_COLUMN_LIST (T_SELECT_COLUMN B [ 1 ] V))", ""},
                    // Words that admit more after them.
                    {"SQL%ROWCOUNT", "(T_COLUMN_LIST (T_SELECT_COLUMN SQL %ROWCOUNT))", ""},
                    // Four names and a star are read as an expression.
                    {"ROWNUM", "(T_COLUMN_LIST (T_SELECT_COLUMN ROWNUM))", ""},
                });
    // markOf finds the first token with the text, so T and C here are the ones in T.C. A single
    // name is a column, and a name after an expression is a column alias.
    Outcome r = run("A, T.C X, S.T.C", CALL(select_list));
    expectMark(r, "A", kColumn);
    expectMark(r, "T", kAliasUse);
    expectMark(r, "C", kColumn);
    expectMark(r, "X", kColumnAlias);
    expectMark(r, "S", kSchema);
}

TEST(WithClause, ColumnListIsASelectList)
{
    // The column list after the query name comes out exactly as the query's own select list does,
    // as one T_COLUMN_LIST of T_SELECT_COLUMN nodes.
    expectCases(CALL(subquery_factoring_clause),
                {{"WITH Q (A, B) AS (SELECT A, B FROM T)",
                  "(T_WITH WITH Q ( (T_COLUMN_LIST (T_SELECT_COLUMN A) , (T_SELECT_COLUMN B)) ) AS ( (T_SELECT SELECT "
                  "(T_COLUMN_LIST (T_SELECT_COLUMN A) , (T_SELECT_COLUMN B)) (T_FROM FROM T)) ))",
                  ""}});
}

TEST(OrderBy, ItemsAndOptions)
{
    // The ORDER BY item options are read in the fixed order ASC, DESC, NULLS FIRST, NULLS LAST,
    // each optional. An option that comes back out of that order, or a comma with no item after
    // it, ends the clause without an error.
    expectCases(CALL(order_by_clause),
                {
                    {"ORDER BY A", "(T_ORDER_BY_CLAUSE ORDER BY A)", ""},
                    {"ORDER SIBLINGS BY A DESC NULLS LAST, B", "(T_ORDER_BY_CLAUSE ORDER SIBLINGS BY A DESC NULLS LAST , B)",
                     ""},
                    // Any selection of the four options, in this order.
                    {"ORDER BY A ASC DESC NULLS FIRST NULLS LAST",
                     "(T_ORDER_BY_CLAUSE ORDER BY A ASC DESC NULLS FIRST NULLS LAST)", ""},
                    // An option out of order ends the item.
                    {"ORDER BY A DESC ASC", "(T_ORDER_BY_CLAUSE ORDER BY A DESC)", "ASC"},
                    {"ORDER BY A NULLS LAST NULLS FIRST", "(T_ORDER_BY_CLAUSE ORDER BY A NULLS LAST)", "NULLS"},
                    // A comma with no item after it is left.
                    {"ORDER BY A, )", "(T_ORDER_BY_CLAUSE ORDER BY A)", ","},
                });
    // SIBLINGS and the item options are all marked as reserved words, and the item itself as a
    // column.
    Outcome r = run("ORDER SIBLINGS BY A DESC NULLS LAST", CALL(order_by_clause));
    for (const char *word : {"ORDER", "SIBLINGS", "BY", "DESC", "NULLS", "LAST"}) expectMark(r, word, kWord);
    expectMark(r, "A", kColumn);
}

TEST(ForUpdate, TheFirstOfTwoNamesIsASchema)
{
    // The OF list holds qualified names with their dots as leaves. A wait option may follow it,
    // and a comma before a non-name is left unread.
    expectCases(CALL(for_update_clause),
                {
                    {"FOR UPDATE OF C", "(T_FOR_UPDATE_CLAUSE FOR UPDATE OF C)", ""},
                    {"FOR UPDATE OF S.T.C, D NOWAIT", "(T_FOR_UPDATE_CLAUSE FOR UPDATE OF S . T . C , D NOWAIT)", ""},
                    // A comma with no column after it is left.
                    {"FOR UPDATE OF C, 5", "(T_FOR_UPDATE_CLAUSE FOR UPDATE OF C)", ","},
                });
    // With two names, the first is marked as a schema, not a table, and the second as a column.
    Outcome two = run("FOR UPDATE OF T.C", CALL(for_update_clause));
    expectMark(two, "OF", kPart);
    expectMark(two, "T", kSchema);
    expectMark(two, "C", kColumn);
    // With three names, the marks are schema, table and column. A lone name after the comma is a
    // column.
    Outcome three = run("FOR UPDATE OF S.T.C, D", CALL(for_update_clause));
    expectMark(three, "S", kSchema);
    expectMark(three, "T", kTable);
    expectMark(three, "C", kColumn);
    expectMark(three, "D", kColumn);
    // A number after OF begins no column name.
    expectOneError(run("FOR UPDATE OF 5", CALL(for_update_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

TEST(Hierarchical, BothOrders)
{
    // The clause may begin with CONNECT BY or with START WITH, and each condition is built as a
    // cond tree. START without WITH is not taken, and it is left unread with no error.
    expectCases(CALL(hierarchical_query_clause),
                {
                    {"CONNECT BY PRIOR EMPNO = MGR", "(T_HIERARCHICAL CONNECT BY " + cond("PRIOR EMPNO = MGR") + ")", ""},
                    {"CONNECT BY NOCYCLE PRIOR A = B START WITH A = 1",
                     "(T_HIERARCHICAL CONNECT BY NOCYCLE " + cond("PRIOR A = B") + " START WITH " + cond("A = 1") + ")", ""},
                    {"START WITH A = 1 CONNECT BY PRIOR A = B",
                     "(T_HIERARCHICAL START WITH " + cond("A = 1") + " CONNECT BY " + cond("PRIOR A = B") + ")", ""},
                    // START WITH is taken only whole.
                    {"CONNECT BY A = B START A", "(T_HIERARCHICAL CONNECT BY " + cond("A = B") + ")", "START"},
                });
    // NOCYCLE is marked as a reserved word and PRIOR as an operator part.
    Outcome r = run("CONNECT BY NOCYCLE PRIOR A = B", CALL(hierarchical_query_clause));
    expectMark(r, "NOCYCLE", kWord);
    expectMark(r, "PRIOR", kPart);
    // NOCYCLE is the option whatever follows it.
    expectOneError(run("CONNECT BY NOCYCLE = 1", CALL(hierarchical_query_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // The START-first form needs CONNECT BY.
    Outcome start = run("START WITH A = 1 ORDER BY A", CALL(hierarchical_query_clause));
    // The START-first form reaches ORDER where CONNECT is required, which gives a token mismatch.
    ASSERT_FALSE(start.reports.empty());
    EXPECT_TRUE(isMismatch(start.reports[0]));
}

TEST(GroupBy, FormsAndItems)
{
    // HAVING may come before or after GROUP BY, and the clause root is T_GROUP_BY either way.
    // ROLLUP, CUBE and GROUPING SETS keep their parentheses as leaves, and "( )" in GROUPING SETS
    // is an empty set.
    expectCases(CALL(group_by_clause),
                {
                    {"HAVING COUNT(*) > 1", "(T_GROUP_BY HAVING " + cond("COUNT ( * ) > 1") + ")", ""},
                    {"GROUP BY A, B HAVING SUM(C) > 0", "(T_GROUP_BY GROUP BY A , B HAVING " + cond("SUM ( C ) > 0") + ")", ""},
                    {"HAVING SUM(C) > 0 GROUP BY A", "(T_GROUP_BY HAVING " + cond("SUM ( C ) > 0") + " GROUP BY A)", ""},
                    {"GROUP BY ROLLUP (A, B), CUBE (C)", "(T_GROUP_BY GROUP BY ROLLUP ( A , B ) , CUBE ( C ))", ""},
                    {"GROUP BY GROUPING SETS ((A, B), A, ())",
                     "(T_GROUP_BY GROUP BY GROUPING SETS ( ( A , B ) , A , ( ) ))", ""},
                    // Without their parenthesis the words begin expressions.
                    {"GROUP BY CUBE", "(T_GROUP_BY GROUP BY CUBE)", ""},
                    {"GROUP BY GROUPING (A)", "(T_GROUP_BY GROUP BY GROUPING ( A ))", ""},
                    // A further item or HAVING is taken only whole.
                    {"GROUP BY A, ORDER", "(T_GROUP_BY GROUP BY A)", ","},
                    {"GROUP BY A HAVING ORDER", "(T_GROUP_BY GROUP BY A)", "HAVING"},
                    {"HAVING A > 0 GROUP ORDER", "(T_GROUP_BY HAVING " + cond("A > 0") + ")", "GROUP"},
                });
    // The group by words ROLLUP, CUBE, GROUPING and SETS are marked as reserved words when they
    // introduce their forms.
    Outcome r = run("GROUP BY ROLLUP (A), CUBE (B), GROUPING SETS (C)", CALL(group_by_clause));
    for (const char *word : {"GROUP", "BY", "ROLLUP", "CUBE", "GROUPING", "SETS"}) expectMark(r, word, kWord);
    // Reached only through the parser context: every comma needs an item.
    expectCases(CALL(grouping_sets_exprs), {{"A, ROLLUP (B), C", "A , ROLLUP ( B ) , C", ""}});
    // A trailing comma with nothing after it fails here. In group_by_clause, by contrast, the
    // comma is left unread.
    expectOneError(run("A, ", CALL(grouping_sets_exprs)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

TEST(Pivot, Forms)
{
    // pivot_clause builds no root node, so every token is a flat leaf. Each IN value may take an
    // alias with AS, and ANY is accepted as a value.
    expectCases(CALL(pivot_clause),
                {
                    {"PIVOT (SUM(SAL) FOR DEPTNO IN (10 AS D10, 20 AS D20))",
                     "PIVOT ( SUM ( SAL ) FOR DEPTNO IN ( 10 AS D10 , 20 AS D20 ) )", ""},
                    {"PIVOT (SUM(X) FOR K IN (1, 2, 3))", "PIVOT ( SUM ( X ) FOR K IN ( 1 , 2 , 3 ) )", ""},
                    {"PIVOT XML (COUNT(*) FOR K IN (ANY, ANY))", "PIVOT XML ( COUNT ( * ) FOR K IN ( ANY , ANY ) )", ""},
                    // A parenthesised first value is a query when it parses as one.
                    {"PIVOT (SUM(X) FOR K IN ((SELECT K FROM T)))",
                     "PIVOT ( SUM ( X ) FOR K IN ( (T_SUBQUERY ( (T_SELECT SELECT (T_COLUMN_LIST (T_SELECT_COLUMN K)) "
                     "(T_FROM FROM T)) )) ) )",
                     ""},
                    {"PIVOT (SUM(X) FOR K IN ((1, 2) AS P, (3, 4) AS Q))",
                     "PIVOT ( SUM ( X ) FOR K IN ( ( 1 , 2 ) AS P , ( 3 , 4 ) AS Q ) )", ""},
                    // The column list stands without FOR.
                    {"PIVOT (SUM(X) (A, B) IN ((1, 2)))", "PIVOT ( SUM ( X ) ( A , B ) IN ( ( 1 , 2 ) ) )", ""},
                });
    // FOR is marked as a reserved word, IN as a binary operator and ANY as an operator part. The
    // alias after the aggregate is a column alias.
    Outcome r = run("PIVOT XML (SUM(X) S FOR K IN (ANY))", CALL(pivot_clause));
    for (const char *word : {"PIVOT", "XML", "FOR"}) expectMark(r, word, kWord);
    expectMark(r, "IN", kBinary);
    expectMark(r, "ANY", kPart);
    expectMark(r, "S", kColumnAlias);
    // After FOR one column, not a list.
    expectOneError(run("PIVOT (SUM(X) FOR (A, B) IN ((1, 2)))", CALL(pivot_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    // The IN list needs at least one value.
    expectOneError(run("PIVOT (SUM(X) FOR K IN ())", CALL(pivot_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

TEST(Unpivot, Forms)
{
    // UNPIVOT may take INCLUDE NULLS or EXCLUDE NULLS. Column lists in parentheses are accepted on
    // both sides of FOR, and an AS value may be a parenthesised literal or a bare one.
    expectCases(CALL(unpivot_clause),
                {
                    {"UNPIVOT (V FOR K IN (A AS 'X', B AS 'Y'))", "UNPIVOT ( V FOR K IN ( A AS 'X' , B AS 'Y' ) )", ""},
                    {"UNPIVOT INCLUDE NULLS (V FOR K IN (A, B))", "UNPIVOT INCLUDE NULLS ( V FOR K IN ( A , B ) )", ""},
                    {"UNPIVOT EXCLUDE NULLS (V FOR K IN (A))", "UNPIVOT EXCLUDE NULLS ( V FOR K IN ( A ) )", ""},
                    {"UNPIVOT ((V1, V2) FOR K IN ((A, B) AS ('AB'), (C, D) AS 2))",
                     "UNPIVOT ( ( V1 , V2 ) FOR K IN ( ( A , B ) AS ( 'AB' ) , ( C , D ) AS 2 ) )", ""},
                });
    // The value column V is marked as a column name, while UNPIVOT and its options are reserved
    // words.
    Outcome r = run("UNPIVOT EXCLUDE NULLS (V FOR K IN (A))", CALL(unpivot_clause));
    for (const char *word : {"UNPIVOT", "EXCLUDE", "NULLS"}) expectMark(r, word, kWord);
    expectMark(r, "V", kColumn);
    // The parenthesised AS value holds one literal, and no sign.
    Outcome two = run("UNPIVOT (V FOR K IN ((A, B) AS ('A', 'B')))", CALL(unpivot_clause));
    // Two literals inside the AS parentheses fail as a token mismatch at the comma.
    ASSERT_FALSE(two.reports.empty());
    EXPECT_TRUE(isMismatch(two.reports[0]));
    // A signed number after AS has no alternative.
    expectOneError(run("UNPIVOT (V FOR K IN (A AS -1))", CALL(unpivot_clause)), ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

TEST(Model, RulesClauseForms)
{
    // Each text must parse whole, with no error and nothing left unread. The trees are not
    // compared here.
    for (const char *text : {"(B[1] = 0)", "RULES UPSERT ALL AUTOMATIC ORDER ITERATE (10) UNTIL (B[1] > 5) (B[1] = B[1] + 1)",
                             "ITERATE (3) (B[1] = 0)", "RULES (B[1] = 0)", "RULES UPDATE (B[1] = 0)",
                             "RULES SEQUENTIAL ORDER (B[1] = 0)", "RULES ITERATE (5) (B[1] = 0)",
                             "(UPDATE B[1] = 0, UPSERT B[2] = 0, UPSERT ALL B[ANY] = 0, UPSERT[1] = 0)",
                             "(B[FOR A IN ((SELECT X FROM T))] = 0)",
                             "(B[FOR A LIKE 'X%' FROM 1 TO 10 INCREMENT 1] = 0)", "(B[FOR A FROM 10 TO 1 DECREMENT 2] = 0)",
                             "(B[FOR (A, C) IN ((1, 'X'), (2, 'Y'))] = 0)", "(B[FOR (A, C) IN ((SELECT X, Y FROM T))] = 0)",
                             "(B[2, FOR A IN (1)] = 0)", "(B[FOR A IN (1)] ORDER BY A = 0)"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(model_rules_clause));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.next, "");
    }
    // Inside a cell's brackets, a comparison is built as a cond tree and a literal stays a plain
    // leaf. The rest of the rule's output is flat.
    expectCases(CALL(model_rules_clause),
                {{"RULES UPSERT ALL AUTOMATIC ORDER (B[A = 1, 'X'] = B[1] + 1)",
                  "RULES UPSERT ALL AUTOMATIC ORDER ( B [ " + cond("A = 1") + " , 'X' ] = B [ 1 ] + 1 )", ""}});
    // The mode words and ITERATE and UNTIL are marked as reserved words, and ALL as an operator
    // part. markOf finds the first UPSERT, which is the one in the mode.
    Outcome r = run("RULES UPSERT ALL SEQUENTIAL ORDER ITERATE (2) UNTIL (B[1] > 5) (UPSERT[1] = 0)", CALL(model_rules_clause));
    for (const char *word : {"RULES", "UPSERT", "SEQUENTIAL", "ORDER", "ITERATE", "UNTIL"}) expectMark(r, word, kWord);
    expectMark(r, "ALL", kPart);
    // A measure named UPSERT takes no mode: '[' follows it.
    const Token &measure = r.tokens[r.tokens.size() - 7];
    EXPECT_EQ(measure.text, "UPSERT");
    EXPECT_EQ(measure.type, static_cast<ANTLR3_UINT32>(ID));
    EXPECT_EQ(measure.user1, static_cast<ANTLR3_UINT32>(T_COLUMN_NAME));
}

TEST(Model, CellAssignmentErrors)
{
    // Each error input is paired with the one error type it must produce. STEP is read through a
    // keyword rule and fails its check, while the other inputs fail at a choice.
    struct {
        const char *text;
        ANTLR3_UINT32 type;
    } cases[] = {
        {"(B[FOR A IN (SELECT X FROM T)] = 0)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},  // a query needs two pairs
        {"(B[FOR A FROM 1 TO 10 STEP 1] = 0)", ANTLR3_FAILED_PREDICATE_EXCEPTION},
        {"(B[FOR A FROM 1 TO 10 BY 1] = 0)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        {"(B[FOR A BETWEEN 1 AND 2] = 0)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        {"(B[] = 0)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
        {"(B[FOR 1] = 0)", ANTLR3_NO_VIABLE_ALT_EXCEPTION},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        expectOneError(run(c.text, CALL(model_rules_clause)), c.type);
    }
    // After a multi-column FOR loop the bracket must close.
    Outcome multi = run("(B[FOR (A) IN ((1)), 2] = 0)", CALL(model_rules_clause));
    ASSERT_FALSE(multi.reports.empty());
    EXPECT_TRUE(isMismatch(multi.reports[0]));
    // For a multi-column loop, IN must hold tuples of literals. Here only the first report's type
    // is checked, not the count.
    for (const char *text : {"(B[FOR (A, C) IN (1, 2)] = 0)", "(B[FOR (A, C) IN ((A, 1))] = 0)"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(model_rules_clause));
        ASSERT_FALSE(r.reports.empty());
        EXPECT_EQ(r.reports[0].type, static_cast<ANTLR3_UINT32>(ANTLR3_NO_VIABLE_ALT_EXCEPTION));
    }
}

TEST(Model, ClauseParts)
{
    // This is the rules part as model_clause writes it, flat with no root node.
    const std::string rules = "( B [ 1 ] = 0 )";
    // The clause root is T_MODEL, and every part inside it is flat. A RETURN that lacks UPDATED or
    // ALL, or a reference query in one pair of parentheses, is left unread without an error.
    expectCases(CALL(model_clause),
                {
                    {"MODEL DIMENSION BY (A) MEASURES (B) (B[1] = 0)",
                     "(T_MODEL MODEL DIMENSION BY ( A ) MEASURES ( B ) " + rules + ")", ""},
                    {"MODEL MAIN M PARTITION BY (C) X DIMENSION BY (A) MEASURES (B AS Y, 0 Z) RULES (B[1] = 0)",
                     "(T_MODEL MODEL MAIN M PARTITION BY ( C ) X DIMENSION BY ( A ) MEASURES ( B AS Y , 0 Z ) RULES " +
                         rules + ")",
                     ""},
                    {"MODEL DIMENSION BY (A) MEASURES (B) (B[1] = 0) RETURN ALL ROWS",
                     "(T_MODEL MODEL DIMENSION BY ( A ) MEASURES ( B ) " + rules + " RETURN ALL ROWS)", ""},
                    {"MODEL DIMENSION BY (A) MEASURES (B) (B[1] = 0) RETURN ROWS",
                     "(T_MODEL MODEL DIMENSION BY ( A ) MEASURES ( B ) " + rules + ")", "RETURN"},
                    {"MODEL DIMENSION BY (A) MEASURES (B) IGNORE NAV (B[1] = 0) KEEP NAV UNIQUE DIMENSION",
                     "(T_MODEL MODEL DIMENSION BY ( A ) MEASURES ( B ) IGNORE NAV " + rules + " KEEP NAV UNIQUE DIMENSION)",
                     ""},
                    {"MODEL DIMENSION BY (A) MEASURES (B) UNIQUE SINGLE REFERENCE (B[1] = 0)",
                     "(T_MODEL MODEL DIMENSION BY ( A ) MEASURES ( B ) UNIQUE SINGLE REFERENCE " + rules + ")", ""},
                    // Reference models, each in two pairs of parentheses.
                    {"MODEL DIMENSION BY (A) MEASURES (B) (B[1] = 0) REFERENCE R ON ((SELECT K FROM T)) DIMENSION BY (K) "
                     "MEASURES (V) REFERENCE S ON ((SELECT K FROM T)) DIMENSION BY (K) MEASURES (V)",
                     "(T_MODEL MODEL DIMENSION BY ( A ) MEASURES ( B ) " + rules +
                         " REFERENCE R ON ( ( (T_SELECT SELECT (T_COLUMN_LIST (T_SELECT_COLUMN K)) (T_FROM FROM T)) ) ) "
                         "DIMENSION BY ( K ) MEASURES ( V ) REFERENCE S ON ( ( (T_SELECT SELECT (T_COLUMN_LIST "
                         "(T_SELECT_COLUMN K)) (T_FROM FROM T)) ) ) DIMENSION BY ( K ) MEASURES ( V ))",
                     ""},
                    {"MODEL DIMENSION BY (A) MEASURES (B) (B[1] = 0) REFERENCE R ON (SELECT K FROM T) DIMENSION BY (K) "
                     "MEASURES (V)",
                     "(T_MODEL MODEL DIMENSION BY ( A ) MEASURES ( B ) " + rules + ")", "REFERENCE"},
                });
    // The main model name and a reference model name are both marked as unknown, and MEASURES is a
    // reserved word.
    Outcome r = run("MODEL MAIN M DIMENSION BY (A) MEASURES (B) (B[1] = 0) REFERENCE R ON ((SELECT K FROM T)) "
                    "DIMENSION BY (K) MEASURES (V)",
                    CALL(model_clause));
    expectMark(r, "M", kUnknown);
    expectMark(r, "R", kUnknown);
    expectMark(r, "MEASURES", kWord);
    // Options that begin with UNIQUE are entered on that word.
    Outcome unique = run("MODEL DIMENSION BY (A) MEASURES (B) (B[1] = 0) UNIQUE NAV", CALL(model_clause));
    // UNIQUE after the rules enters the cell reference options, and NAV then has no alternative
    // there.
    expectOneError(unique, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// Work stays linear in the depth of nested parentheses, also when a late
// error makes every speculative attempt at every level fail: failed attempts
// are answered from the rule memo. Work is counted in token-stream marks.

using vostrel::repeat;

// Each shape has a name, a function from depth to input text and a flag. The flag is true for each
// well-formed text and false for each one built with an error after or inside the nesting. For
// example, FromSubquery at depth 2 is "SELECT * FROM ((SELECT 1 FROM DUAL))".
const vostrel::NestingShape kShapes[] = {
    {"FromSubquery", [](int d) { return "SELECT * FROM " + repeat("(", d) + "SELECT 1 FROM DUAL" + repeat(")", d); },
     true},
    {"FromSubqueryErrorAfter",
     [](int d) { return "SELECT * FROM " + repeat("(", d) + "SELECT 1 FROM DUAL" + repeat(")", d) + " X JOIN"; }, false},
    {"FromSubqueryErrorInside",
     [](int d) { return "SELECT * FROM " + repeat("(", d) + "SELECT 1 FROM DUAL WHERE" + repeat(")", d); }, false},
    {"Statement", [](int d) { return repeat("(", d) + "SELECT * FROM DUAL" + repeat(")", d); }, true},
    {"StatementErrorAfter", [](int d) { return repeat("(", d) + "SELECT * FROM DUAL" + repeat(")", d) + " ORDER"; },
     false},
    {"Join", [](int d) { return "SELECT * FROM " + repeat("(", d) + "A CROSS JOIN B" + repeat(")", d); }, true},
    {"JoinErrorAfter",
     [](int d) { return "SELECT * FROM " + repeat("(", d) + "A CROSS JOIN B" + repeat(")", d) + " CROSS JOIN"; },
     false},
    {"SetOperators",
     [](int d) { return repeat("(SELECT * FROM A UNION ", d) + "SELECT * FROM A" + repeat(")", d); }, true},
    {"SetOperatorsErrorAfter",
     [](int d) { return repeat("(SELECT * FROM A UNION ", d) + "SELECT * FROM A" + repeat(")", d) + " GROUP"; }, false},
    {"NestedFromItems", [](int d) { return "SELECT * FROM " + repeat("(SELECT * FROM ", d) + "DUAL" + repeat(")", d); },
     true},
    {"NestedFromItemsErrorAfter",
     [](int d) { return "SELECT * FROM " + repeat("(SELECT * FROM ", d) + "DUAL" + repeat(") X", d) + " JOIN"; },
     false},
    {"JoinOn", [](int d) { return "SELECT * FROM " + repeat("(", d) + "A JOIN B ON A.X = B.X" + repeat(")", d); },
     true},
    {"JoinOnErrorInside",
     [](int d) { return "SELECT * FROM " + repeat("(", d) + "A JOIN B ON A.X =" + repeat(")", d); }, false},
    {"InSubqueries",
     [](int d) { return "SELECT A FROM T WHERE " + repeat("A IN (SELECT A FROM T WHERE ", d) + "A = 1" + repeat(")", d); },
     true},
    {"InSubqueriesErrorInside",
     [](int d) { return "SELECT A FROM T WHERE " + repeat("A IN (SELECT A FROM T WHERE ", d) + "A =" + repeat(")", d); },
     false},
    {"ScalarSubqueries",
     [](int d) { return "SELECT " + repeat("(SELECT ", d) + "1" + repeat(" FROM DUAL)", d) + " FROM DUAL"; }, true},
    {"ScalarSubqueriesErrorAfter",
     [](int d) { return "SELECT " + repeat("(SELECT ", d) + "1" + repeat(" FROM DUAL)", d) + " FROM"; }, false},
    {"Collections",
     [](int d) { return "SELECT * FROM " + repeat("TABLE(SELECT * FROM ", d) + "DUAL" + repeat(")", d); }, true},
};

// The fixture takes one NestingShape per instance.
class NestingDepth : public testing::TestWithParam<vostrel::NestingShape> {};

TEST_P(NestingDepth, WorkGrowsLinearly)
{
    // The depths double at each step, from 10 up to 80. Each text is parsed with
    // vostrel::sql::parse.
    vostrel::expectLinearMarks(GetParam(), {10, 20, 40, 80}, vostrel::sql::parse);
}

// shapeName gives each instance its name for the test output.
INSTANTIATE_TEST_SUITE_P(Shapes, NestingDepth, testing::ValuesIn(kShapes), vostrel::shapeName);

// A flat chain of set operators: work grows linearly in its length, also
// when the parenthesised operands all fail at an error after the last one.
const vostrel::NestingShape kChainShapes[] = {
    {"UnionAll", [](int n) { return "SELECT * FROM A" + repeat(" UNION ALL SELECT * FROM A", n); }, true},
    {"Parenthesised", [](int n) { return "(SELECT * FROM A)" + repeat(" MINUS (SELECT * FROM A)", n); }, true},
    {"ParenthesisedErrorAfter",
     [](int n) { return "(SELECT * FROM A)" + repeat(" MINUS (SELECT * FROM A)", n) + " ORDER"; }, false},
    {"MixedErrorAfter",
     [](int n) { return "SELECT * FROM A" + repeat(" UNION (SELECT * FROM A) INTERSECT SELECT * FROM A", n) + " UNION 5"; },
     false},
};

// The same check runs over chain length instead of nesting depth. For example, UnionAll at n = 2
// is "SELECT * FROM A UNION ALL SELECT * FROM A UNION ALL SELECT * FROM A".
class ChainLength : public testing::TestWithParam<vostrel::NestingShape> {};

TEST_P(ChainLength, WorkGrowsLinearly)
{
    // The chain lengths double from 500 to 4000, far beyond the nesting depths, since a flat chain
    // adds no nesting.
    vostrel::expectLinearMarks(GetParam(), {500, 1000, 2000, 4000}, vostrel::sql::parse);
}

// Both suites share the instance prefix Shapes, and the fixture name keeps them apart.
INSTANTIATE_TEST_SUITE_P(Shapes, ChainLength, testing::ValuesIn(kChainShapes), vostrel::shapeName);

}  // namespace
