// Word and name rules of the SQL grammar, run one at a time through the
// parser context: which tokens they take, how they retype and mark them,
// what they report, and that speculation leaves tokens alone.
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
// Wraps one rule call as a capture-free lambda that returns only the tree of the rule's return
// value, so it converts to RuleCall and fits in tables. Extra arguments follow the parser, so
// CALL(t_alias, T_DECL) expands to p->t_alias(p, T_DECL). The ## before __VA_ARGS__ drops the
// trailing comma when none are given, so CALL(r_with) becomes p->r_with(p).
#define CALL(rule, ...) [](pOracleSQLParser p) { return p->rule(p, ##__VA_ARGS__).tree; }

using Outcome = vostrel::RuleOutcome;

// Fixes the SQL traits for runRule. Tests pass true for upperCaseLookahead only where the text has
// lower- or mixed-case letters, as in "Zone" or "MODEL main".
Outcome run(const std::string &text, const RuleCall &call, bool upperCaseLookahead = false)
{
    return vostrel::runRule<vostrel::SqlTraits>(text, call, upperCaseLookahead);
}

// Expected state of one token: its type, then user1 for the kind or word class, then user2 for the
// usage, matching the three fields that expectToken compares.
struct Mark {
    ANTLR3_UINT32 type, user1, user2;
};
// The mark of a token the rule must leave alone: its lexed type with both user fields still zero.
Mark plain(ANTLR3_UINT32 type) { return Mark{type, 0, 0}; }

// The first on-channel token a rule left for its caller ("" at the end).
std::string nextAfter(const std::string &text, const RuleCall &call)
{
    // This is a fresh run of its own, so callers that also use run() parse the same text twice.
    // Both runs start from the same input.
    SqlRuleRun r(text);
    call(r.parser());
    pANTLR3_TOKEN_STREAM ts = r.parser()->pParser->tstream;
    // LT(1) skips off-channel tokens such as blanks, so this is the first on-channel token that
    // the rule did not consume.
    pANTLR3_COMMON_TOKEN next = ts->_LT(ts, 1);
    // The end-of-input token maps to "", so a case whose expected next token is "" asserts that
    // the rule consumed everything.
    return next->getType(next) == ANTLR3_TOKEN_EOF ? "" : vostrel::tokenOf(next).text;
}

// Checks type, user1 and user2 separately. Each failure message carries the token's text, so a
// failure inside a loop names the token.
void expectToken(const Token &t, ANTLR3_UINT32 type, ANTLR3_UINT32 user1, ANTLR3_UINT32 user2)
{
    EXPECT_EQ(t.type, type) << t.text;
    EXPECT_EQ(t.user1, user1) << t.text;
    EXPECT_EQ(t.user2, user2) << t.text;
}

// The runtime's match reports a wrong token under one of these types,
// depending on how it tried to repair the input.
bool isMismatch(const vostrel::Report &r)
{
    return r.type == ANTLR3_RECOGNITION_EXCEPTION || r.type == ANTLR3_MISMATCHED_TOKEN_EXCEPTION ||
           r.type == ANTLR3_UNWANTED_TOKEN_EXCEPTION || r.type == ANTLR3_MISSING_TOKEN_EXCEPTION;
}

// The error count and the report list are kept apart and both are checked. The ASSERT stops the
// test before reports[0] is read when the list is empty.
void expectOneReport(const Outcome &r, ANTLR3_UINT32 type)
{
    EXPECT_EQ(r.errors, 1u);
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_EQ(r.reports[0].type, type) << r.reports[0].message;
}

// Like expectOneReport, but any of the four mismatch types passes, because the runtime's choice of
// repair decides which one is reported.
void expectOneMismatch(const Outcome &r)
{
    EXPECT_EQ(r.errors, 1u);
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_TRUE(isMismatch(r.reports[0])) << r.reports[0].type;
}

// Rebuilds, byte for byte, the predicate text a text-word rule reports when it fails: a leading
// and a trailing blank around a case-insensitive compare of LT(1)'s text with the word. Blanks go
// before the closing parentheses. For example, storedText("LOG", 3) ends in "LOG\"   )) ", with
// three spaces after the closing quote.
std::string storedText(const std::string &word, int blanks)
{
    return " !(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, \"" + word + "\"" + std::string(blanks, ' ') +
           ")) ";
}

// Each row gives the rule, its word, the type the lexer gives that word alone (checked against the
// lexer below) and the class the rule stores in user1. Both r_to and k_to take TO with the same
// lexed type.
#define LITERAL_WORDS(W) \
    W(r_access, "ACCESS", 111, T_RESERVED) \
    W(r_add, "ADD", 112, T_RESERVED) \
    W(r_all, "ALL", 113, T_OPERATOR_PART) \
    W(r_alter, "ALTER", 114, T_RESERVED) \
    W(r_and, "AND", 115, T_RESERVED) \
    W(r_any, "ANY", 116, T_OPERATOR_PART) \
    W(r_arraylen, "ARRAYLEN", 117, T_RESERVED) \
    W(r_as, "AS", 118, T_RESERVED) \
    W(r_asc, "ASC", 119, T_RESERVED) \
    W(r_audit, "AUDIT", 120, T_RESERVED) \
    W(r_between, "BETWEEN", 121, T_OPERATOR_BINARY) \
    W(r_by, "BY", 122, T_RESERVED) \
    W(r_case, "CASE", 123, T_RESERVED) \
    W(r_char, "CHAR", 124, T_RESERVED) \
    W(r_check, "CHECK", 125, T_RESERVED) \
    W(r_cluster, "CLUSTER", 126, T_RESERVED) \
    W(r_column, "COLUMN", 127, T_RESERVED) \
    W(r_comment, "COMMENT", 128, T_RESERVED) \
    W(r_compress, "COMPRESS", 129, T_RESERVED) \
    W(r_connect, "CONNECT", 130, T_RESERVED) \
    W(r_create, "CREATE", 131, T_RESERVED) \
    W(r_current, "CURRENT", 132, T_RESERVED) \
    W(r_date, "DATE", 133, T_RESERVED) \
    W(r_decimal, "DECIMAL", 134, T_RESERVED) \
    W(r_default, "DEFAULT", 135, T_RESERVED) \
    W(r_delete, "DELETE", 136, T_RESERVED) \
    W(r_desc, "DESC", 137, T_RESERVED) \
    W(r_distinct, "DISTINCT", 138, T_RESERVED) \
    W(r_drop, "DROP", 139, T_RESERVED) \
    W(r_else, "ELSE", 140, T_RESERVED) \
    W(r_exclusive, "EXCLUSIVE", 141, T_RESERVED) \
    W(r_exists, "EXISTS", 142, T_OPERATOR_UNARY) \
    W(r_false, "FALSE", 143, T_RESERVED) \
    W(r_file, "FILE", 144, T_RESERVED) \
    W(r_float, "FLOAT", 145, T_RESERVED) \
    W(r_for, "FOR", 146, T_RESERVED) \
    W(r_from, "FROM", 147, T_RESERVED) \
    W(r_grant, "GRANT", 148, T_RESERVED) \
    W(r_group, "GROUP", 149, T_RESERVED) \
    W(r_having, "HAVING", 150, T_RESERVED) \
    W(r_identified, "IDENTIFIED", 151, T_RESERVED) \
    W(r_immediate, "IMMEDIATE", 152, T_RESERVED) \
    W(r_in, "IN", 153, T_OPERATOR_BINARY) \
    W(r_increment, "INCREMENT", 154, T_RESERVED) \
    W(r_index, "INDEX", 155, T_RESERVED) \
    W(r_initial, "INITIAL", 156, T_RESERVED) \
    W(r_insert, "INSERT", 157, T_RESERVED) \
    W(r_integer, "INTEGER", 158, T_RESERVED) \
    W(r_intersect, "INTERSECT", 159, T_RESERVED) \
    W(r_into, "INTO", 160, T_RESERVED) \
    W(r_is, "IS", 161, T_OPERATOR_UNARY) \
    W(r_level, "LEVEL", 162, T_RESERVED) \
    W(r_like, "LIKE", 163, T_OPERATOR_BINARY) \
    W(r_lock, "LOCK", 164, T_RESERVED) \
    W(r_long, "LONG", 165, T_RESERVED) \
    W(r_maxextents, "MAXEXTENTS", 166, T_RESERVED) \
    W(r_minus, "MINUS", 167, T_RESERVED) \
    W(r_mode, "MODE", 168, T_RESERVED) \
    W(r_modify, "MODIFY", 169, T_RESERVED) \
    W(r_noaudit, "NOAUDIT", 170, T_RESERVED) \
    W(r_nocompress, "NOCOMPRESS", 171, T_RESERVED) \
    W(r_not, "NOT", 172, T_OPERATOR_PART) \
    W(r_notfound, "NOTFOUND", 173, T_RESERVED) \
    W(r_nowait, "NOWAIT", 174, T_RESERVED) \
    W(r_null, "NULL", 175, T_OPERATOR_PART) \
    W(r_number, "NUMBER", 176, T_RESERVED) \
    W(r_of, "OF", 177, T_OPERATOR_PART) \
    W(r_offline, "OFFLINE", 178, T_RESERVED) \
    W(r_on, "ON", 179, T_RESERVED) \
    W(r_online, "ONLINE", 180, T_RESERVED) \
    W(r_option, "OPTION", 181, T_RESERVED) \
    W(r_or, "OR", 182, T_RESERVED) \
    W(r_order, "ORDER", 183, T_RESERVED) \
    W(r_pctfree, "PCTFREE", 184, T_RESERVED) \
    W(r_prior, "PRIOR", 185, T_OPERATOR_PART) \
    W(r_privileges, "PRIVILEGES", 186, T_RESERVED) \
    W(r_public, "PUBLIC", 187, T_RESERVED) \
    W(r_raw, "RAW", 188, T_RESERVED) \
    W(r_rename, "RENAME", 189, T_RESERVED) \
    W(r_resource, "RESOURCE", 190, T_RESERVED) \
    W(r_revoke, "REVOKE", 191, T_RESERVED) \
    W(r_row, "ROW", 192, T_RESERVED) \
    W(r_rowid, "ROWID", 193, T_RESERVED) \
    W(r_rowlabel, "ROWLABEL", 194, T_RESERVED) \
    W(r_rownum, "ROWNUM", 195, T_RESERVED) \
    W(r_rows, "ROWS", 196, T_RESERVED) \
    W(r_select, "SELECT", 197, T_RESERVED) \
    W(r_session, "SESSION", 198, T_RESERVED) \
    W(r_set, "SET", 199, T_OPERATOR_PART) \
    W(r_share, "SHARE", 200, T_RESERVED) \
    W(r_size, "SIZE", 201, T_RESERVED) \
    W(r_smallint, "SMALLINT", 202, T_RESERVED) \
    W(r_sqlbuf, "SQLBUF", 203, T_RESERVED) \
    W(r_start, "START", 204, T_RESERVED) \
    W(r_successful, "SUCCESSFUL", 205, T_RESERVED) \
    W(r_synonym, "SYNONYM", 206, T_RESERVED) \
    W(r_sysdate, "SYSDATE", 207, T_RESERVED) \
    W(r_table, "TABLE", 208, T_RESERVED) \
    W(r_then, "THEN", 209, T_RESERVED) \
    W(r_to, "TO", 210, T_RESERVED) \
    W(r_trigger, "TRIGGER", 211, T_RESERVED) \
    W(r_true, "TRUE", 212, T_RESERVED) \
    W(r_uid, "UID", 213, T_RESERVED) \
    W(r_union, "UNION", 214, T_RESERVED) \
    W(r_unique, "UNIQUE", 215, T_RESERVED) \
    W(r_update, "UPDATE", 216, T_RESERVED) \
    W(r_user, "USER", 217, T_RESERVED) \
    W(r_validate, "VALIDATE", 218, T_RESERVED) \
    W(r_values, "VALUES", 219, T_RESERVED) \
    W(r_varchar, "VARCHAR", 220, T_RESERVED) \
    W(r_varchar2, "VARCHAR2", 221, T_RESERVED) \
    W(r_view, "VIEW", 222, T_RESERVED) \
    W(r_whenever, "WHENEVER", 223, T_RESERVED) \
    W(r_where, "WHERE", 224, T_RESERVED) \
    W(r_with, "WITH", 225, T_RESERVED) \
    W(k_at, "AT", 226, T_RESERVED) \
    W(k_cast, "CAST", 227, T_RESERVED) \
    W(k_cluster_set, "CLUSTER_SET", 228, T_RESERVED) \
    W(k_connect_by_root, "CONNECT_BY_ROOT", 229, T_RESERVED) \
    W(k_count, "COUNT", 230, T_RESERVED) \
    W(k_cube, "CUBE", 231, T_RESERVED) \
    W(k_cursor, "CURSOR", 232, T_RESERVED) \
    W(k_cycle, "CYCLE", 233, T_RESERVED) \
    W(k_dimension, "DIMENSION", 234, T_RESERVED) \
    W(k_end, "END", 235, T_OPERATOR_PART) \
    W(k_escape, "ESCAPE", 236, T_RESERVED) \
    W(k_extract, "EXTRACT", 237, T_RESERVED) \
    W(k_first, "FIRST", 238, T_RESERVED) \
    W(k_following, "FOLLOWING", 239, T_RESERVED) \
    W(k_full, "FULL", 240, T_RESERVED) \
    W(k_grouping, "GROUPING", 241, T_RESERVED) \
    W(k_ignore, "IGNORE", 242, T_RESERVED) \
    W(k_infinite, "INFINITE", 243, T_OPERATOR_PART) \
    W(k_interval, "INTERVAL", 244, T_RESERVED) \
    W(k_join, "JOIN", 245, T_RESERVED) \
    W(k_last, "LAST", 246, T_RESERVED) \
    W(k_left, "LEFT", 247, T_RESERVED) \
    W(k_like2, "LIKE2", 248, T_OPERATOR_BINARY) \
    W(k_like4, "LIKE4", 249, T_OPERATOR_BINARY) \
    W(k_likec, "LIKEC", 250, T_OPERATOR_BINARY) \
    W(k_main, "MAIN", 251, T_RESERVED) \
    W(k_member, "MEMBER", 252, T_OPERATOR_BINARY) \
    W(k_multiset, "MULTISET", 254, T_RESERVED) \
    W(k_nan, "NAN", 255, T_OPERATOR_PART) \
    W(k_nav, "NAV", 256, T_RESERVED) \
    W(k_nulls, "NULLS", 257, T_RESERVED) \
    W(k_outer, "OUTER", 258, T_RESERVED) \
    W(k_partition, "PARTITION", 259, T_RESERVED) \
    W(k_pivot, "PIVOT", 260, T_RESERVED) \
    W(k_preceding, "PRECEDING", 261, T_RESERVED) \
    W(k_range, "RANGE", 262, T_RESERVED) \
    W(k_reference, "REFERENCE", 263, T_RESERVED) \
    W(k_respect, "RESPECT", 264, T_RESERVED) \
    W(k_return, "RETURN", 265, T_RESERVED) \
    W(k_returning, "RETURNING", 266, T_RESERVED) \
    W(k_right, "RIGHT", 267, T_RESERVED) \
    W(k_rollup, "ROLLUP", 268, T_RESERVED) \
    W(k_search, "SEARCH", 269, T_RESERVED) \
    W(k_sets, "SETS", 270, T_RESERVED) \
    W(k_some, "SOME", 271, T_OPERATOR_PART) \
    W(k_sql, "SQL", 272, T_RESERVED) \
    W(k_submultiset, "SUBMULTISET", 273, T_OPERATOR_BINARY) \
    W(k_the, "THE", 274, T_RESERVED) \
    W(k_timestamp, "TIMESTAMP", 275, T_RESERVED) \
    W(k_unbounded, "UNBOUNDED", 276, T_RESERVED) \
    W(k_unpivot, "UNPIVOT", 277, T_RESERVED) \
    W(k_using, "USING", 278, T_RESERVED) \
    W(k_versions, "VERSIONS", 279, T_RESERVED) \
    W(k_when, "WHEN", 280, T_RESERVED) \
    W(k_to, "TO", 210, T_RESERVED)

// word, blanks before its closing parentheses in the stored text, class
#define TEXT_WORDS(W) \
    W(k_a, "A", 0, T_OPERATOR_PART) \
    W(k_automatic, "AUTOMATIC", 0, T_RESERVED) \
    W(k_bfile, "BFILE", 0, T_RESERVED) \
    W(k_binary_double, "BINARY_DOUBLE", 0, T_RESERVED) \
    W(k_binary_float, "BINARY_FLOAT", 0, T_RESERVED) \
    W(k_binary_integer, "BINARY_INTEGER", 0, T_RESERVED) \
    W(k_blob, "BLOB", 0, T_RESERVED) \
    W(k_block, "BLOCK", 0, T_RESERVED) \
    W(k_boolean, "BOOLEAN", 0, T_RESERVED) \
    W(k_both, "BOTH", 0, T_RESERVED) \
    W(k_breadth, "BREADTH", 0, T_RESERVED) \
    W(k_byte, "BYTE", 0, T_RESERVED) \
    W(k_character, "CHARACTER", 0, T_RESERVED) \
    W(k_clob, "CLOB", 0, T_RESERVED) \
    W(k_constraint, "CONSTRAINT", 0, T_RESERVED) \
    W(k_cross, "CROSS", 0, T_RESERVED) \
    W(k_day, "DAY", 0, T_RESERVED) \
    W(k_dbtimezone, "DBTIMEZONE", 0, T_RESERVED) \
    W(k_dec, "DEC", 0, T_RESERVED) \
    W(k_decrement, "DECREMENT", 0, T_RESERVED) \
    W(k_dense_rank, "DENSE_RANK", 0, T_RESERVED) \
    W(k_depth, "DEPTH", 0, T_RESERVED) \
    W(k_double, "DOUBLE", 0, T_RESERVED) \
    W(k_empty, "EMPTY", 0, T_OPERATOR_PART) \
    W(k_equals_path, "EQUALS_PATH", 0, T_OPERATOR_UNARY) \
    W(k_errors, "ERRORS", 0, T_RESERVED) \
    W(k_exclude, "EXCLUDE", 0, T_RESERVED) \
    W(k_hour, "HOUR", 0, T_RESERVED) \
    W(k_include, "INCLUDE", 0, T_RESERVED) \
    W(k_inner, "INNER", 0, T_RESERVED) \
    W(k_int, "INT", 0, T_RESERVED) \
    W(k_iterate, "ITERATE", 0, T_RESERVED) \
    W(k_keep, "KEEP", 0, T_RESERVED) \
    W(k_leading, "LEADING", 0, T_RESERVED) \
    W(k_limit, "LIMIT", 0, T_RESERVED) \
    W(k_listagg, "LISTAGG", 0, T_RESERVED) \
    W(k_lnnvl, "LNNVL", 0, T_RESERVED) \
    W(k_local, "LOCAL", 0, T_RESERVED) \
    W(k_locked, "LOCKED", 0, T_RESERVED) \
    W(k_log, "LOG", 3, T_RESERVED) \
    W(k_matched, "MATCHED", 0, T_RESERVED) \
    W(k_maxvalue, "MAXVALUE", 0, T_RESERVED) \
    W(k_measures, "MEASURES", 0, T_RESERVED) \
    W(k_merge, "MERGE", 0, T_RESERVED) \
    W(k_minute, "MINUTE", 0, T_RESERVED) \
    W(k_mivalue, "MIVALUE", 0, T_RESERVED) \
    W(k_mlslabel, "MLSLABEL", 0, T_RESERVED) \
    W(k_month, "MONTH", 0, T_RESERVED) \
    W(k_national, "NATIONAL", 0, T_RESERVED) \
    W(k_natural, "NATURAL", 0, T_RESERVED) \
    W(k_nchar, "NCHAR", 0, T_RESERVED) \
    W(k_nclob, "NCLOB", 0, T_RESERVED) \
    W(k_nocycle, "NOCYCLE", 0, T_RESERVED) \
    W(k_numeric, "NUMERIC", 0, T_RESERVED) \
    W(k_nvarchar, "NVARCHAR", 0, T_RESERVED) \
    W(k_nvarchar2, "NVARCHAR2", 0, T_RESERVED) \
    W(k_only, "ONLY", 0, T_RESERVED) \
    W(k_over, "OVER", 0, T_RESERVED) \
    W(k_percent_rank, "PERCENT_RANK", 0, T_RESERVED) \
    W(k_percentile_cont, "PERCENTILE_CONT", 0, T_RESERVED) \
    W(k_percentile_disc, "PERCENTILE_DISC", 0, T_RESERVED) \
    W(k_pls_integer, "PLS_INTEGER", 0, T_RESERVED) \
    W(k_positive, "POSITIVE", 0, T_RESERVED) \
    W(k_precision, "PRECISION", 0, T_RESERVED) \
    W(k_present, "PRESENT", 0, T_OPERATOR_PART) \
    W(k_read, "READ", 0, T_RESERVED) \
    W(k_real, "REAL", 0, T_RESERVED) \
    W(k_regexp_like, "REGEXP_LIKE", 0, T_OPERATOR_UNARY) \
    W(k_reject, "REJECT", 0, T_RESERVED) \
    W(k_rules, "RULES", 0, T_RESERVED) \
    W(k_sample, "SAMPLE", 0, T_RESERVED) \
    W(k_scn, "SCN", 0, T_RESERVED) \
    W(k_second, "SECOND", 0, T_RESERVED) \
    W(k_seed, "SEED", 0, T_RESERVED) \
    W(k_sequential, "SEQUENTIAL", 0, T_RESERVED) \
    W(k_sessiontimezone, "SESSIONTIMEZONE", 0, T_RESERVED) \
    W(k_siblings, "SIBLINGS", 0, T_RESERVED) \
    W(k_single, "SINGLE", 0, T_RESERVED) \
    W(k_skip, "SKIP", 0, T_RESERVED) \
    W(k_subpartition, "SUBPARTITION", 0, T_RESERVED) \
    W(k_time, "TIME", 0, T_RESERVED) \
    W(k_timezone_hour, "TIMEZONE_HOUR", 0, T_RESERVED) \
    W(k_timezone_minute, "TIMEZONE_MINUTE", 0, T_RESERVED) \
    W(k_timezone_region, "TIMEZONE_REGION", 0, T_RESERVED) \
    W(k_timezone_abbr, "TIMEZONE_ABBR", 0, T_RESERVED) \
    W(k_trailing, "TRAILING", 0, T_RESERVED) \
    W(k_trim, "TRIM", 0, T_RESERVED) \
    W(k_type, "TYPE", 0, T_OPERATOR_PART) \
    W(k_under_path, "UNDER_PATH", 0, T_OPERATOR_UNARY) \
    W(k_unlimited, "UNLIMITED", 0, T_RESERVED) \
    W(k_until, "UNTIL", 0, T_RESERVED) \
    W(k_updated, "UPDATED", 0, T_RESERVED) \
    W(k_upsert, "UPSERT", 0, T_RESERVED) \
    W(k_urowid, "UROWID", 0, T_RESERVED) \
    W(k_value, "VALUE", 0, T_RESERVED) \
    W(k_varying, "VARYING", 0, T_RESERVED) \
    W(k_wait, "WAIT", 0, T_RESERVED) \
    W(k_within, "WITHIN", 0, T_RESERVED) \
    W(k_xml, "XML", 0, T_RESERVED) \
    W(k_year, "YEAR", 0, T_RESERVED) \
    W(k_zone, "ZONE", 0, T_RESERVED)


// One row shared by both tables. typeOrBlanks holds the lexed token type for literal words and the
// blank count for the stored text of text words.
struct Word {
    // The rule name, stringized by #rule. It serves both as the trace label and as the expected
    // ruleName in failure reports.
    const char *rule;
    std::string word;
    ANTLR3_UINT32 typeOrBlanks;
    ANTLR3_UINT32 wordClass;
    // Built by CALL from the same rule name, so the name and the call cannot drift apart.
    RuleCall call;
};

// Expands the literal table with a local W. W is undefined right after, so textWords can define it
// again with the blanks meaning.
std::vector<Word> literalWords()
{
    return {
#define W(rule, word, type, cls) {#rule, word, type, cls, CALL(rule)},
        LITERAL_WORDS(W)
#undef W
    };
}

// Same expansion as literalWords. Here the third column lands in typeOrBlanks as the number of
// blanks that storedText expects.
std::vector<Word> textWords()
{
    return {
#define W(rule, word, blanks, cls) {#rule, word, blanks, cls, CALL(rule)},
        TEXT_WORDS(W)
#undef W
    };
}

// ---------------------------------------------------------------------------
// Words matched by their literal token

TEST(LiteralWords, EachTakesItsTokenRetypedReservedWithItsClass)
{
    auto all = literalWords();
    // Pins the table size, so a row added or dropped without updating this count fails here before
    // any row is run.
    ASSERT_EQ(all.size(), 115u + 55u);
    for (const auto &w : all) {
        SCOPED_TRACE(w.rule);
        // Lexes the word on its own first. The word must be a single token whose type is the
        // table's, so the rule test below starts from a known type.
        auto lexed = vostrel::sql::lex(w.word);
        ASSERT_EQ(lexed.tokens.size(), 1u);
        EXPECT_EQ(lexed.tokens[0].type, w.typeOrBlanks);

        Outcome r = run(w.word, w.call);
        EXPECT_EQ(r.errors, 0u);
        ASSERT_EQ(r.tokens.size(), 1u);
        // After the rule, the token is retyped to T_RESERVED, user1 holds the row's class and
        // user2 stays 0 as the lexer left it.
        expectToken(r.tokens[0], T_RESERVED, w.wordClass, 0);
        EXPECT_EQ(r.tokens[0].text, w.word);
        // The single leaf reads the word's own text, so the retype changes the type but not the
        // text.
        EXPECT_EQ(r.leaves, std::vector<std::string>{w.word});
    }
}

TEST(LiteralWords, AnotherTokenIsOneMismatchAndNothingIsRetyped)
{
    // Each pair gives a rule a token it does not match: a reserved word, an identifier,
    // punctuation, and TO for COUNT's rule.
    for (const auto &[text, call] : std::vector<std::pair<std::string, RuleCall>>{
             {"SELECT", CALL(r_with)}, {"X", CALL(k_when)}, {"(", CALL(k_cast)}, {"TO", CALL(k_count)}}) {
        SCOPED_TRACE(text);
        // Lexed before the run, so the check below compares against the type the token had before
        // the rule saw it.
        auto lexed = vostrel::sql::lex(text).tokens.at(0);
        Outcome r = run(text, call);
        expectOneMismatch(r);
        ASSERT_EQ(r.tokens.size(), 1u);
        // A failed match leaves the lexed type in place and sets no user fields.
        expectToken(r.tokens[0], lexed.type, 0, 0);
    }
}

// The leaf holds the token, so a tree built before a later retype still
// shows the new type; here the leaf and the stream agree.
TEST(LiteralWords, TheLeafReadsTheRetypedToken)
{
    SqlRuleRun r("WITH");
    auto ret = r.parser()->r_with(r.parser());
    ASSERT_NE(ret.tree, nullptr);
    // The tree has no type of its own here: it reports the type of the token it holds, which the
    // rule has already set to T_RESERVED.
    EXPECT_EQ(ret.tree->getType(ret.tree), static_cast<ANTLR3_UINT32>(T_RESERVED));
    // A one-token rule starts and stops on the same token.
    EXPECT_EQ(ret.start, ret.stop);
    EXPECT_EQ(ret.start->getType(ret.start), static_cast<ANTLR3_UINT32>(T_RESERVED));
}

// ---------------------------------------------------------------------------
// Words told by an identifier's text

TEST(TextWords, EachAcceptsItsWordAndOtherwiseReportsItsStoredText)
{
    auto all = textWords();
    ASSERT_EQ(all.size(), 101u);
    for (const auto &w : all) {
        SCOPED_TRACE(w.rule);
        // The exact word, as an identifier, is accepted and retyped with the row's class and no
        // usage.
        Outcome ok = run(w.word, w.call);
        EXPECT_EQ(ok.errors, 0u);
        ASSERT_EQ(ok.tokens.size(), 1u);
        expectToken(ok.tokens[0], T_RESERVED, w.wordClass, 0);
        EXPECT_EQ(ok.leaves, std::vector<std::string>{w.word});

        // Another identifier: the rule still consumes it, retypes nothing
        // and reports its own predicate once.
        Outcome bad = run(w.word + "Q", w.call);
        // A failed text predicate is reported as a failed-predicate exception, not as a mismatch,
        // because the token type itself fits.
        expectOneReport(bad, ANTLR3_FAILED_PREDICATE_EXCEPTION);
        ASSERT_EQ(bad.reports.size(), 1u);
        // The message is the predicate's stored source text. For LOG, the row's 3 blanks appear
        // before the closing parentheses, while other rows have none.
        EXPECT_EQ(bad.reports[0].message, storedText(w.word, static_cast<int>(w.typeOrBlanks)));
        // Compared with the row's stringized name, so each rule must report under its own name.
        EXPECT_EQ(bad.reports[0].ruleName, w.rule);
        // The identifier is still consumed once, which keeps the parse moving past the bad word.
        EXPECT_EQ(bad.consumed, 1);
        ASSERT_EQ(bad.tokens.size(), 1u);
        // The consumed token stays a plain ID with no marks, so only an accepted word is retyped.
        expectToken(bad.tokens[0], ID, 0, 0);
    }
}

TEST(TextWords, LetterCaseIsFoldedButNothingElse)
{
    // Each case pairs a text with the rule it is fed to and whether it should be accepted.
    struct Case {
        std::string text;
        RuleCall call;
        bool accepted;
    } cases[] = {
        {"Zone", CALL(k_zone), true},       {"zone", CALL(k_zone), true},
        {"ZONES", CALL(k_zone), false},     {"ZON", CALL(k_zone), false},
        {"MIVALUE", CALL(k_mivalue), true}, {"MINVALUE", CALL(k_mivalue), false},
        {"MaxValue", CALL(k_maxvalue), true}, {"Log", CALL(k_log), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Upper-case lookahead is requested because several texts are lower or mixed case.
        Outcome r = run(c.text, c.call, true);
        ASSERT_EQ(r.tokens.size(), 1u);
        // Case is folded only in the comparison. The token keeps its text exactly as written.
        EXPECT_EQ(r.tokens[0].text, c.text);
        if (c.accepted) {
            EXPECT_EQ(r.errors, 0u);
            EXPECT_EQ(r.tokens[0].type, static_cast<ANTLR3_UINT32>(T_RESERVED));
        } else {
            expectOneReport(r, ANTLR3_FAILED_PREDICATE_EXCEPTION);
            // Rejected words, whether a longer word such as ZONES, a shorter one such as ZON, or
            // one letter off as in MINVALUE against MIVALUE, stay identifiers.
            EXPECT_EQ(r.tokens[0].type, static_cast<ANTLR3_UINT32>(ID));
        }
    }
}

TEST(TextWords, KeepTheUsageTheTokenAlreadyHad)
{
    SqlRuleRun r("ZONE");
    pANTLR3_TOKEN_STREAM ts = r.parser()->pParser->tstream;
    pANTLR3_COMMON_TOKEN t = ts->_LT(ts, 1);
    ASSERT_NE(t, nullptr);
    // Gives the token a usage before the rule runs, so the check below shows whether the rule
    // clears or keeps user2.
    t->user2 = T_USE;
    r.parser()->k_zone(r.parser());
    EXPECT_EQ(t->getType(t), static_cast<ANTLR3_UINT32>(T_RESERVED));
    // The rule retypes the token but keeps the usage already set, so a text word does not
    // overwrite user2.
    EXPECT_EQ(t->user2, static_cast<ANTLR3_UINT32>(T_USE));
}

// MODEL's predicate spans lines with CRLF ends; its bytes are the message.
TEST(ModelKeyword, MismatchReportsTheMultiLineTextByteForByte)
{
    const std::string cmp = "!(strcasecmp((const char*)LT(2)->getText(LT(2))->chars, \"";
    // Assembled from readable pieces: three case-insensitive compares of LT(2) joined by "||" with
    // CRLF line ends and indentation.
    const std::string expected = "\r\n    " + cmp + "MAIN\")) ||\r\n    " + cmp + "PARTITION\")) ||\r\n    " + cmp +
                                 "DIMENSION\")) \r\n   ";
    // Pins the assembled length, so an edit to any piece that changes the bytes fails here before
    // the parse is compared.
    ASSERT_EQ(expected.size(), 232u);

    // RETURN is none of the three words the predicate looks for at LT(2), so the rule fails its
    // predicate on the word after MODEL.
    Outcome r = run("MODEL RETURN", CALL(k_model));
    expectOneReport(r, ANTLR3_FAILED_PREDICATE_EXCEPTION);
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_EQ(r.reports[0].message, expected);
    EXPECT_EQ(r.reports[0].ruleName, "k_model");
    // MODEL itself is neither retyped nor marked when its predicate fails, and it keeps its lexed
    // type.
    expectToken(r.tokens.at(0), T__253, 0, 0);
}

TEST(ModelKeyword, TestsTheNextWordAndTakesOnlyModel)
{
    // Each literal from the braced list is copied into a std::string, and the list mixes upper-
    // and mixed-case spellings of the three accepted words.
    for (const std::string next : {"MAIN", "PARTITION", "DIMENSION", "main", "Dimension"}) {
        SCOPED_TRACE(next);
        Outcome r = run("MODEL " + next, CALL(k_model), true);
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.consumed, 2);  // MODEL and its blank
        // Only MODEL becomes a leaf, because the following word is looked at but left for the
        // caller.
        EXPECT_EQ(r.leaves, std::vector<std::string>{"MODEL"});
        ASSERT_EQ(r.tokens.size(), 2u);
        // MODEL is retyped reserved with class T_RESERVED.
        expectToken(r.tokens[0], T_RESERVED, T_RESERVED, 0);
        // The next word that the predicate read is left untouched: it gets no class and no retype.
        EXPECT_EQ(r.tokens[1].user1, 0u);
        EXPECT_NE(r.tokens[1].type, static_cast<ANTLR3_UINT32>(T_RESERVED));
    }
    // The text fits but the word is no MODEL token.
    Outcome r = run("X MAIN", CALL(k_model));
    // X matches no MODEL token, so the token match fails even though the predicate on the
    // following word would succeed.
    expectOneMismatch(r);
    expectToken(r.tokens.at(0), ID, 0, 0);
}

// ---------------------------------------------------------------------------
// Speculation

struct Speculation {
    // The token the rule began at. Null when the result came from the memo, because the rule body
    // did not run.
    pANTLR3_COMMON_TOKEN start;
    pANTLR3_COMMON_TOKEN stop;
    // Null whenever a rule runs while backtracking, because no tree is built during speculation.
    pANTLR3_BASE_TREE tree;
    // Copied from the parser state's failed flag, the only way a speculative rule signals failure.
    bool failed;
    // Input position after the attempt. A memo hit for a success still moves to the remembered
    // stop, so it matches the first run.
    ANTLR3_MARKER index;
};

// Turns backtracking on and clears any leftover failed flag before the call, then reads the flag
// and position. Backtracking is switched off only after that, so later calls in the same run parse
// for real.
template <class Call>
Speculation speculate(SqlRuleRun &r, Call call)
{
    r.state()->backtracking = 1;
    // Without this reset, a failure from an earlier attempt in the same run would read as a
    // failure of this one.
    r.state()->failed = ANTLR3_FALSE;
    auto ret = call(r.parser());
    // Reads the flag and position before backtracking is reset, so they describe this attempt.
    Speculation s{ret.start, ret.stop, ret.tree, r.state()->failed == ANTLR3_TRUE, r.input()->index(r.input())};
    r.state()->backtracking = 0;
    return s;
}

// Tests that read the memo start past a leading "X ": the runtime's trie
// does not find an entry stored under position 0.
void rewind(SqlRuleRun &r) { r.input()->seek(r.input(), 2); }

TEST(WordSpeculation, ASuccessRetypesNothingBuildsNothingAndIsRemembered)
{
    // On-channel, X sits at 0 and WITH at 1. In the raw stream, WITH sits at 2 after the blank,
    // which is where rewind seeks.
    SqlRuleRun r("X WITH");
    rewind(r);
    auto first = speculate(r, [](pOracleSQLParser p) { return p->r_with(p); });
    EXPECT_FALSE(first.failed);
    EXPECT_NE(first.start, nullptr);
    EXPECT_EQ(first.tree, nullptr);
    // Past WITH at stream index 2, so the speculative match consumed the token.
    EXPECT_EQ(first.index, 3);
    // WITH keeps its lexed literal type and no marks, because retyping is skipped while
    // speculating.
    expectToken(r.tokens().at(1), T__225, 0, 0);

    // The first attempt moved the input to 3, so it must go back to 2 for the memo to be read at
    // the same start.
    rewind(r);
    auto again = speculate(r, [](pOracleSQLParser p) { return p->r_with(p); });
    EXPECT_FALSE(again.failed);
    EXPECT_EQ(again.start, nullptr);  // answered from the memo
    EXPECT_EQ(again.stop, nullptr);
    EXPECT_EQ(again.tree, nullptr);
    // A memo hit for a success still moves the input to where the rule stopped the first time.
    EXPECT_EQ(again.index, 3);
    EXPECT_EQ(r.errorCount(), 0u);
    EXPECT_TRUE(r.reports().empty());
}

// A failed attempt is remembered as well, so that nested constructs with a
// late error are not parsed again by every enclosing attempt.
TEST(WordSpeculation, AFailureSetsTheFlagReportsNothingAndIsRemembered)
{
    // Three kinds of failure: a wrong literal token, a text predicate that fails on ZONES, and an
    // identifier given to the literal NAN rule.
    for (const auto &[text, call] : std::vector<std::pair<std::string, std::function<Speculation(SqlRuleRun &)>>>{
             {"SELECT", [](SqlRuleRun &r) { return speculate(r, [](pOracleSQLParser p) { return p->r_with(p); }); }},
             {"ZONES", [](SqlRuleRun &r) { return speculate(r, [](pOracleSQLParser p) { return p->k_zone(p); }); }},
             {"X", [](SqlRuleRun &r) { return speculate(r, [](pOracleSQLParser p) { return p->k_nan(p); }); }},
         }) {
        SCOPED_TRACE(text);
        // The leading "X " puts the word at stream index 2, where rewind seeks and where the memo
        // can be read.
        SqlRuleRun r("X " + text);
        auto lexed = r.tokens().at(1);
        // The first attempt runs the rule body. The second must be answered from the memo stored
        // by the failure.
        for (int attempt = 0; attempt < 2; attempt++) {
            rewind(r);
            auto s = call(r);
            EXPECT_TRUE(s.failed);
            if (attempt == 0) {
                EXPECT_NE(s.start, nullptr);
                // The failing rule looked at exactly one token.
                EXPECT_EQ(s.start, s.stop);
            } else {
                EXPECT_EQ(s.start, nullptr);  // answered from the memo
            }
            EXPECT_EQ(s.tree, nullptr);
            // A failed attempt leaves the input where it began, at stream index 2, on both tries.
            EXPECT_EQ(s.index, 2);
        }
        // Speculative failures count no errors and add no reports; the failed flag is their only
        // trace.
        EXPECT_EQ(r.errorCount(), 0u);
        EXPECT_TRUE(r.reports().empty());
        expectToken(r.tokens().at(1), lexed.type, 0, 0);
    }
}

TEST(WordSpeculation, TextAndLiteralKeywordsLeaveTokensAlone)
{
    // No leading X and no rewind: the two speculations run back to back from the start, so the
    // second begins where the first stopped.
    SqlRuleRun r("ZONE NAN");
    auto zone = speculate(r, [](pOracleSQLParser p) { return p->k_zone(p); });
    auto nan = speculate(r, [](pOracleSQLParser p) { return p->k_nan(p); });
    EXPECT_FALSE(zone.failed);
    EXPECT_FALSE(nan.failed);
    EXPECT_EQ(nan.index, 3);  // past the blank between the words
    // While speculating, neither the text rule nor the literal rule changes its token: ZONE stays
    // an ID and NAN keeps its lexed type.
    expectToken(r.tokens().at(0), ID, 0, 0);
    expectToken(r.tokens().at(1), T__255, 0, 0);
}

TEST(WordSpeculation, ToHasTwoRulesWithMemoEntriesOfTheirOwn)
{
    SqlRuleRun r("X TO");
    rewind(r);
    // The first k_to runs its body, storing a memo entry under k_to only.
    EXPECT_NE(speculate(r, [](pOracleSQLParser p) { return p->k_to(p); }).start, nullptr);
    rewind(r);
    // r_to also runs its body at the same position, so it did not read k_to's entry.
    EXPECT_NE(speculate(r, [](pOracleSQLParser p) { return p->r_to(p); }).start, nullptr);
    rewind(r);
    // Now each rule is answered from its own entry, so start comes back null for both.
    EXPECT_EQ(speculate(r, [](pOracleSQLParser p) { return p->r_to(p); }).start, nullptr);
    rewind(r);
    EXPECT_EQ(speculate(r, [](pOracleSQLParser p) { return p->k_to(p); }).start, nullptr);

    // In the parse proper both make TO reserved with the same class.
    for (const RuleCall &call : {RuleCall(CALL(r_to)), RuleCall(CALL(k_to))}) {
        Outcome o = run("TO", call);
        // Outside speculation, both rules retype TO reserved with class T_RESERVED.
        expectToken(o.tokens.at(0), T_RESERVED, T_RESERVED, 0);
    }
}

TEST(NameSpeculation, NamesAreNotMarkedWhileSpeculating)
{
    SqlRuleRun r("X S");
    rewind(r);
    // A speculative name rule succeeds and builds no tree.
    auto s = speculate(r, [](pOracleSQLParser p) { return p->schema_name(p); });
    EXPECT_FALSE(s.failed);
    EXPECT_EQ(s.tree, nullptr);
    // The name is not marked as a schema name while speculating.
    expectToken(r.tokens().at(1), ID, 0, 0);
    // Marked once the parse proper takes it.
    rewind(r);
    r.parser()->schema_name(r.parser());
    // Only the parse proper writes the kind into user1.
    expectToken(r.tokens().at(1), ID, T_SCHEMA_NAME, 0);
}

// ---------------------------------------------------------------------------
// Operators and strings

TEST(Operators, EveryFormIsTakenAndNoTokenChanges)
{
    // One-token forms and two-token forms with blanks or a comment between the halves, plus a
    // quoted string with a doubled quote.
    struct Case {
        const char *text;
        RuleCall call;
        std::vector<std::string> leaves;
    } cases[] = {
        {">=", CALL(geq), {">="}},
        {"> /* c */ =", CALL(geq), {">", "="}},
        {"<=", CALL(leq), {"<="}},
        {"< =", CALL(leq), {"<", "="}},
        {"<>", CALL(not_equal), {"<>"}},
        {"< >", CALL(not_equal), {"<", ">"}},
        {"! =", CALL(not_equal), {"!", "="}},
        {"^ =", CALL(not_equal), {"^", "="}},
        {"||", CALL(concatenation_op), {"||"}},
        {"| |", CALL(concatenation_op), {"|", "|"}},
        {"'it''s'", CALL(quoted_string), {"'it''s'"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        auto lexed = vostrel::sql::lex(c.text).tokens;
        Outcome r = run(c.text, c.call);
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, c.leaves);
        ASSERT_EQ(r.tokens.size(), c.leaves.size());
        // Passes each token's own type as the expected type, so only the two user fields are
        // checked, and they must stay zero.
        for (size_t i = 0; i < r.tokens.size(); i++) expectToken(r.tokens[i], r.tokens[i].type, 0, 0);
        // Walks the lexed tokens. Channel 0 holds the on-channel ones, while blanks and the
        // comment lie on other channels and are skipped.
        size_t onChannel = 0;
        for (const auto &t : lexed) {
            // Each on-channel token after the rule has the same type the lexer gave it, so
            // operators are never retyped.
            if (t.channel == 0) EXPECT_EQ(r.tokens[onChannel++].type, t.type);
        }
    }
}

TEST(Operators, Errors)
{
    // No form begins with the token.
    Outcome eq = run("=", CALL(not_equal));
    expectOneReport(eq, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    Outcome id = run("X", CALL(geq));
    expectOneReport(id, ANTLR3_NO_VIABLE_ALT_EXCEPTION);

    // The form is chosen on its first token; a wrong second one is a
    // mismatch after the first was taken.
    for (const auto &[text, call] : std::vector<std::pair<std::string, RuleCall>>{
             {"< =", CALL(not_equal)}, {"> X", CALL(geq)}, {"< X", CALL(leq)}, {"| X", CALL(concatenation_op)}}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, call);
        expectOneMismatch(r);
        // The first token was taken before the mismatch, which is how these failures differ from
        // the no-alternative cases above.
        EXPECT_GE(r.consumed, 1);
        for (const auto &t : r.tokens) EXPECT_EQ(t.user1, 0u);
    }

    // A quoted string is matched as a set of token types, so an identifier fails as a set
    // mismatch.
    Outcome str = run("X", CALL(quoted_string));
    expectOneReport(str, ANTLR3_MISMATCHED_SET_EXCEPTION);
    expectToken(str.tokens.at(0), ID, 0, 0);
}

// ---------------------------------------------------------------------------
// Names

TEST(Names, TypedNamesMarkKindAndKeepTheType)
{
    struct Case {
        const char *text;
        RuleCall call;
        // The expected lexed type, kind in user1 and usage in user2.
        ANTLR3_UINT32 type, kind, usage;
    } cases[] = {
        {"EMP", CALL(table_name), ID, T_TABLE_NAME, 0},
        {"HR", CALL(schema_name), ID, T_SCHEMA_NAME, 0},
        {"PKG", CALL(package_name), ID, T_PACKAGE_NAME, 0},
        {"F", CALL(function_name), ID, T_FUNCTION_NAME, 0},
        {"REMOTE", CALL(dblink_name), ID, T_DBLINK_NAME, 0},
        {"X", CALL(t_alias, T_DECL), ID, T_TABLE_ALIAS, T_DECL},
        {"X", CALL(t_alias, T_USE), ID, T_TABLE_ALIAS, T_USE},
        {"COUNT", CALL(t_alias, T_DECL), T__230, T_TABLE_ALIAS, T_DECL},
        {"WHEN", CALL(table_name), T__280, T_TABLE_NAME, 0},
        {"CASE", CALL(sql_identifier, T_UNKNOWN, 0), T__123, T_UNKNOWN, 0},
        {"X", CALL(identifier, T_COLUMN_NAME, T_USE), ID, T_COLUMN_NAME, T_USE},
        // Reserved where a name stands: no kind, no usage.
        {"ROWID", CALL(table_name), T_RESERVED, T_RESERVED, 0},
        {"ROWNUM", CALL(t_alias, T_DECL), T_RESERVED, T_RESERVED, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text, c.call);
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, std::vector<std::string>{c.text});
        ASSERT_EQ(r.tokens.size(), 1u);
        // Identifiers and listed keywords keep their type and gain kind and usage, while ROWID and
        // ROWNUM instead become reserved with class T_RESERVED.
        expectToken(r.tokens[0], c.type, c.kind, c.usage);
    }
}

TEST(Names, EveryKeywordAllowedAsANameKeepsItsLiteralType)
{
    // Each keyword listed here is accepted by sql_identifier as a name.
    const char *words[] = {"CASE", "AT", "COUNT", "CUBE", "CYCLE", "ESCAPE", "EXTRACT", "FIRST", "GROUPING", "INFINITE",
                           "INTERVAL", "LAST", "LIKE2", "LIKE4", "LIKEC", "MEMBER", "NAN", "NULLS", "OUTER", "PIVOT",
                           "REFERENCE", "RETURN", "ROLLUP", "SEARCH", "SQL", "TIMESTAMP", "UNPIVOT", "WHEN"};
    for (const char *w : words) {
        SCOPED_TRACE(w);
        // Each word's own lexed type, which must survive the name rule unchanged.
        ANTLR3_UINT32 lexed = vostrel::sql::lex(w).tokens.at(0).type;
        Outcome r = run(w, CALL(sql_identifier, T_COLUMN_NAME, T_USE));
        EXPECT_EQ(r.errors, 0u);
        // The kind and usage are the arguments passed to sql_identifier.
        expectToken(r.tokens.at(0), lexed, T_COLUMN_NAME, T_USE);
    }
}

TEST(Names, TokensThatCannotBeNames)
{
    // Keywords outside the set, reserved words and punctuation: refused
    // and nothing is marked.
    for (const char *w : {"MODEL", "JOIN", "USING", "SELECT", "5", "("}) {
        SCOPED_TRACE(w);
        ANTLR3_UINT32 lexed = vostrel::sql::lex(w).tokens.at(0).type;
        Outcome r = run(w, CALL(table_name));
        expectOneReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
        expectToken(r.tokens.at(0), lexed, 0, 0);
    }
    // Called directly, the two halves of sql_identifier refuse each other's
    // tokens.
    Outcome kw = run("COUNT", CALL(identifier, T_UNKNOWN, 0));
    expectOneMismatch(kw);
    expectToken(kw.tokens.at(0), T__230, 0, 0);
    // nonreserved_keyword alone refuses an identifier, and reports it as a set mismatch because it
    // matches a set of keyword types.
    Outcome id = run("X", CALL(nonreserved_keyword, T_UNKNOWN, 0));
    expectOneReport(id, ANTLR3_MISMATCHED_SET_EXCEPTION);
    expectToken(id.tokens.at(0), ID, 0, 0);
}

TEST(Names, EachAliasCarriesTheUsageOfItsOwnCall)
{
    SqlRuleRun r("A B");
    // Two calls on consecutive tokens with different usage arguments.
    r.parser()->t_alias(r.parser(), T_USE);
    r.parser()->t_alias(r.parser(), T_DECL);
    auto t = r.tokens();
    expectToken(t.at(0), ID, T_TABLE_ALIAS, T_USE);
    // Each token carries the usage from its own call, so nothing carries over from the previous
    // alias.
    expectToken(t.at(1), ID, T_TABLE_ALIAS, T_DECL);
}

TEST(ColumnAlias, FormsWithAndWithoutAs)
{
    Outcome as = run("AS X", CALL(c_alias));
    EXPECT_EQ(as.errors, 0u);
    EXPECT_EQ(as.leaves, (std::vector<std::string>{"AS", "X"}));
    // AS is retyped reserved and the name after it is marked as a declared column alias.
    expectToken(as.tokens.at(0), T_RESERVED, T_RESERVED, 0);
    expectToken(as.tokens.at(1), ID, T_COLUMN_ALIAS, T_DECL);

    Outcome bare = run("X", CALL(c_alias));
    EXPECT_EQ(bare.errors, 0u);
    expectToken(bare.tokens.at(0), ID, T_COLUMN_ALIAS, T_DECL);

    Outcome count = run("AS COUNT", CALL(c_alias));
    EXPECT_EQ(count.errors, 0u);
    // A keyword alias keeps its lexed type and gains the alias marks.
    expectToken(count.tokens.at(1), T__230, T_COLUMN_ALIAS, T_DECL);

    // AS with nothing after it is an alias clause of its own.
    Outcome alone = run("AS", CALL(c_alias));
    EXPECT_EQ(alone.errors, 0u);
    // AS alone at the end of input is accepted with AS as its only leaf.
    EXPECT_EQ(alone.leaves, std::vector<std::string>{"AS"});

    // A reserved word cannot be an alias, with or without AS before it.
    for (const char *text : {"AS SELECT", "SELECT"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(c_alias));
        expectOneReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    }
}

// AS decides on the token after it, and after AS NULLS on the one after
// that: a bare AS before a token that ends an alias, NULLS as the name
// unless FIRST or LAST make it the search clause's NULLS FIRST / LAST.
TEST(ColumnAlias, WhereAnAliasEnds)
{
    struct Case {
        const char *text;
        std::vector<std::string> leaves;
        const char *next;
    } cases[] = {
        {"AS FROM", {"AS"}, "FROM"},       {"AS )", {"AS"}, ")"},
        {"AS (", {"AS"}, "("},             {"AS , X", {"AS"}, ","},
        {"AS ASC", {"AS"}, "ASC"},         {"AS DESC", {"AS"}, "DESC"},
        {"AS FOR", {"AS"}, "FOR"},         {"AS INTO", {"AS"}, "INTO"},
        {"AS SET", {"AS"}, "SET"},         {"AS NULLS FIRST", {"AS"}, "NULLS"},
        {"AS NULLS LAST", {"AS"}, "NULLS"}, {"AS NULLS , X", {"AS", "NULLS"}, ","},
        {"AS NULLS NULLS", {"AS", "NULLS"}, "NULLS"}, {"AS NULLS", {"AS", "NULLS"}, ""},
        {"AS NULLS )", {"AS", "NULLS"}, ")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Every case is accepted without error; the cases differ in how much is taken and what is
        // left over.
        Outcome r = run(c.text, CALL(c_alias));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, c.leaves);
        // Checks what the rule left for its caller, for example NULLS when FIRST or LAST follows
        // it.
        EXPECT_EQ(nextAfter(c.text, CALL(c_alias)), c.next);
        expectToken(r.tokens.at(0), T_RESERVED, T_RESERVED, 0);
        // NULLS is a name only where it was taken as the alias.
        if (c.leaves.size() == 2) {
            expectToken(r.tokens.at(1), T__257, T_COLUMN_ALIAS, T_DECL);
        } else if (r.tokens.size() > 1) {
            // A token after a bare AS, NULLS included, is left unmarked for the clause that
            // follows.
            EXPECT_EQ(r.tokens[1].user1, 0u);
        }
    }
    // AS NULLS before anything else fits no form; nothing is taken.
    Outcome r = run("AS NULLS X", CALL(c_alias));
    // The choice is made while AS is the current token, so the report points at AS.
    expectOneReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    EXPECT_EQ(r.reports[0].at, "AS");
    // Because no alternative was chosen, neither AS nor NULLS carries a mark.
    for (const auto &t : r.tokens) EXPECT_EQ(t.user1, 0u) << t.text;
}

// ---------------------------------------------------------------------------
// Bind variables, pseudo-columns, booleans

TEST(BindVariables, EveryTokenIsMarkedAndKeepsItsType)
{
    Outcome one = run(":X", CALL(bind_variable));
    EXPECT_EQ(one.errors, 0u);
    EXPECT_EQ(one.leaves, std::vector<std::string>{":X"});
    // A one-token bind variable keeps its type and gains the bind-variable kind.
    expectToken(one.tokens.at(0), BINDVAR, T_BINDVAR_NAME, 0);

    Outcome two = run(": 1", CALL(bind_variable));
    EXPECT_EQ(two.errors, 0u);
    EXPECT_EQ(two.leaves, (std::vector<std::string>{":", "1"}));
    // In the two-token form, both the colon and the number are marked and keep their types.
    expectToken(two.tokens.at(0), COLON, T_BINDVAR_NAME, 0);
    expectToken(two.tokens.at(1), NUMBER, T_BINDVAR_NAME, 0);
}

TEST(BindVariables, Errors)
{
    // The colon is marked before its number is looked for.
    Outcome noNumber = run(": X", CALL(bind_variable));
    expectOneMismatch(noNumber);
    // The colon is already marked when the number match fails. A failed bind variable can
    // therefore leave a marked colon behind.
    expectToken(noNumber.tokens.at(0), COLON, T_BINDVAR_NAME, 0);
    // The identifier that broke the form is left untouched.
    expectToken(noNumber.tokens.at(1), ID, 0, 0);

    Outcome other = run("X", CALL(bind_variable));
    // Only a bind token or a colon starts the rule, so an identifier leaves no alternative.
    expectOneReport(other, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectToken(other.tokens.at(0), ID, 0, 0);
}

TEST(PseudoColumnsAndBooleans, WordsComeThroughTheirWordRules)
{
    struct Case {
        const char *text;
        RuleCall call;
        ANTLR3_UINT32 wordClass;
    } cases[] = {
        {"NULL", CALL(pseudo_column), T_OPERATOR_PART}, {"SYSDATE", CALL(pseudo_column), T_RESERVED},
        {"USER", CALL(pseudo_column), T_RESERVED},      {"LEVEL", CALL(pseudo_column), T_RESERVED},
        {"TRUE", CALL(boolean_literal), T_RESERVED},    {"FALSE", CALL(boolean_literal), T_RESERVED},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text, c.call);
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, std::vector<std::string>{c.text});
        // Each word is retyped reserved with the class its word rule sets: for example, NULL gets
        // T_OPERATOR_PART as in the literal table.
        expectToken(r.tokens.at(0), T_RESERVED, c.wordClass, 0);
    }
    // NULL is a pseudo-column but not a boolean, so the boolean rule finds no alternative and NULL
    // keeps its lexed type.
    Outcome null = run("NULL", CALL(boolean_literal));
    expectOneReport(null, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    expectToken(null.tokens.at(0), T__175, 0, 0);
    Outcome id = run("X", CALL(pseudo_column));
    expectOneReport(id, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

// ---------------------------------------------------------------------------
// Qualified function names

TEST(QualifiedFunctionNames, OneTwoAndThreeParts)
{
    Outcome one = run("F", CALL(qualified_function_name));
    EXPECT_EQ(one.errors, 0u);
    // A bare name is marked as a function name.
    expectToken(one.tokens.at(0), ID, T_FUNCTION_NAME, 0);

    Outcome two = run("S . F", CALL(qualified_function_name));
    EXPECT_EQ(two.errors, 0u);
    EXPECT_EQ(two.leaves, (std::vector<std::string>{"S", ".", "F"}));
    // In two parts, the first is the schema and the dot stays unmarked.
    expectToken(two.tokens.at(0), ID, T_SCHEMA_NAME, 0);
    expectToken(two.tokens.at(2), ID, T_FUNCTION_NAME, 0);

    // The second dot settles on three parts, whatever follows the name.
    Outcome three = run("S . P . F X", CALL(qualified_function_name));
    EXPECT_EQ(three.errors, 0u);
    EXPECT_EQ(three.leaves, (std::vector<std::string>{"S", ".", "P", ".", "F"}));
    expectToken(three.tokens.at(0), ID, T_SCHEMA_NAME, 0);
    expectToken(three.tokens.at(2), ID, T_PACKAGE_NAME, 0);
    expectToken(three.tokens.at(4), ID, T_FUNCTION_NAME, 0);
    // X after the third part is neither taken nor marked.
    expectToken(three.tokens.at(5), ID, 0, 0);

    // ROWID in schema position is retyped reserved rather than marked as a schema.
    Outcome rowid = run("ROWID . F", CALL(qualified_function_name));
    EXPECT_EQ(rowid.errors, 0u);
    expectToken(rowid.tokens.at(0), T_RESERVED, T_RESERVED, 0);
    expectToken(rowid.tokens.at(2), ID, T_FUNCTION_NAME, 0);
}

// One and two parts are taken only before the call's parenthesis (or at
// the end of the input), which is left for the caller.
TEST(QualifiedFunctionNames, BeforeTheCallsParenthesis)
{
    struct Case {
        const char *text;
        std::vector<std::string> leaves;
        std::vector<ANTLR3_UINT32> kinds;  // of the name tokens, in order
        const char *next;
    } cases[] = {
        {"F (", {"F"}, {T_FUNCTION_NAME}, "("},
        {"F ( X )", {"F"}, {T_FUNCTION_NAME}, "("},
        {"S . F (", {"S", ".", "F"}, {T_SCHEMA_NAME, T_FUNCTION_NAME}, "("},
        {"S . P . F (", {"S", ".", "P", ".", "F"}, {T_SCHEMA_NAME, T_PACKAGE_NAME, T_FUNCTION_NAME}, "("},
        {"S . F", {"S", ".", "F"}, {T_SCHEMA_NAME, T_FUNCTION_NAME}, ""},
        {"COUNT (", {"COUNT"}, {T_FUNCTION_NAME}, "("},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Outcome r = run(c.text, CALL(qualified_function_name));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, c.leaves);
        EXPECT_EQ(nextAfter(c.text, CALL(qualified_function_name)), c.next);
        for (size_t i = 0; i < c.kinds.size(); i++) {
            // Name tokens sit at even on-channel positions because a dot separates each pair, so
            // kinds[i] belongs to token 2*i.
            const Token &t = r.tokens.at(2 * i);
            EXPECT_EQ(t.user1, c.kinds[i]) << t.text;
            EXPECT_EQ(t.user2, 0u) << t.text;
        }
        // The parenthesis and what follows it are not marked.
        for (size_t i = c.leaves.size(); i < r.tokens.size(); i++) EXPECT_EQ(r.tokens[i].user1, 0u);
    }
    // COUNT keeps its literal type as a function name.
    EXPECT_EQ(run("COUNT (", CALL(qualified_function_name)).tokens.at(0).type, static_cast<ANTLR3_UINT32>(T__230));
}

TEST(QualifiedFunctionNames, NoFormFitsAndNothingIsMarked)
{
    // Each text fails in its own way: a number, a one-part or two-part name followed by something
    // other than "(" or the end, a dot with no name after it, and ROWID not followed by a dot.
    for (const char *text : {"5", "F ,", "COUNT ,", "ROWID ,", "S . (", "S . F X", "S . COUNT X"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(qualified_function_name));
        expectOneReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
        // Because the form is chosen before anything is taken, no token gains a kind when none
        // fits.
        for (const auto &t : r.tokens) EXPECT_EQ(t.user1, 0u) << t.text;
    }
}

// ---------------------------------------------------------------------------
// Column references

// The name form: a column with up to two qualifiers and its outer-join
// mark, ending where the next token can follow a column reference.
TEST(ColumnSpecs, NameForms)
{
    // Expected marks for the usual name parts: a column has no usage, while a table alias is
    // marked as a use.
    const Mark col{ID, T_COLUMN_NAME, 0};
    const Mark alias{ID, T_TABLE_ALIAS, T_USE};
    const Mark schema{ID, T_SCHEMA_NAME, 0};
    struct Case {
        const char *text;
        std::vector<std::string> leaves;
        std::vector<Mark> marks;  // of every on-channel token
        const char *next;
    } cases[] = {
        {"C ;", {"C"}, {col, plain(SEMI)}, ";"},
        {"C", {"C"}, {col}, ""},
        {"T . C =", {"T", ".", "C"}, {alias, plain(DOT), col, plain(EQ)}, "="},
        {"S . T . C ,", {"S", ".", "T", ".", "C"}, {schema, plain(DOT), alias, plain(DOT), col, plain(COMMA)}, ","},
        // The mark right after a name form belongs to it.
        {"T . C ( + ) =", {"T", ".", "C", "(", "+", ")"},
         {alias, plain(DOT), col, plain(LPAREN), plain(PLUS), plain(RPAREN), plain(EQ)}, "="},
        {"C ( + X", {"C"}, {col, plain(LPAREN), plain(PLUS), plain(ID)}, "("},
        // A parenthesis ends the name: a call is the caller's.
        {"F ( X )", {"F"}, {col, plain(LPAREN), plain(ID), plain(RPAREN)}, "("},
        // Keywords taken as names keep their type.
        {"COUNT ,", {"COUNT"}, {Mark{T__230, T_COLUMN_NAME, 0}, plain(COMMA)}, ","},
        {"WHEN . NULLS", {"WHEN", ".", "NULLS"}, {Mark{T__280, T_TABLE_ALIAS, T_USE}, plain(DOT),
                                                Mark{T__257, T_COLUMN_NAME, 0}}, ""},
        // ROWID and ROWNUM are reserved words wherever a name stands.
        {"ROWID", {"ROWID"}, {Mark{T_RESERVED, T_RESERVED, 0}}, ""},
        {"T . ROWNUM", {"T", ".", "ROWNUM"}, {alias, plain(DOT), Mark{T_RESERVED, T_RESERVED, 0}}, ""},
        // A keyword third name settles on three names; the dot after it is
        // the caller's.
        {"A . B . COUNT . D", {"A", ".", "B", ".", "COUNT"},
         {schema, plain(DOT), alias, plain(DOT), Mark{T__230, T_COLUMN_NAME, 0}, plain(DOT), plain(ID)}, "."},
        // Four parts at most, and no mark after them.
        {"A . B . C . D . E", {"A", ".", "B", ".", "C", ".", "D"},
         {schema, plain(DOT), Mark{ID, T_PACKAGE_NAME, 0}, plain(DOT), Mark{ID, T_UNKNOWN, 0}, plain(DOT),
          Mark{ID, T_UNKNOWN, 0}, plain(DOT), plain(ID)}, "."},
        {"A . B . C . D ( + )", {"A", ".", "B", ".", "C", ".", "D"},
         {schema, plain(DOT), Mark{ID, T_PACKAGE_NAME, 0}, plain(DOT), Mark{ID, T_UNKNOWN, 0}, plain(DOT),
          Mark{ID, T_UNKNOWN, 0}, plain(LPAREN), plain(PLUS), plain(RPAREN)}, "("},
        // A pseudo-column is one word, whatever follows.
        {"USER . X", {"USER"}, {Mark{T_RESERVED, T_RESERVED, 0}, plain(DOT), plain(ID)}, "."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The on-channel tokens after the rule include those it left, so each case also fixes what
        // the rule must not touch.
        Outcome r = run(c.text, CALL(column_spec));
        EXPECT_EQ(r.errors, 0u);
        EXPECT_EQ(r.leaves, c.leaves);
        EXPECT_EQ(nextAfter(c.text, CALL(column_spec)), c.next);
        // One mark is listed for every on-channel token, including those after the reference.
        ASSERT_EQ(r.tokens.size(), c.marks.size());
        for (size_t i = 0; i < c.marks.size(); i++) {
            SCOPED_TRACE(r.tokens[i].text);
            expectToken(r.tokens[i], c.marks[i].type, c.marks[i].user1, c.marks[i].user2);
        }
    }
    // A list mixes a one-part name, a qualified one and a bind variable, separated by commas.
    Outcome list = run("A , B . C , :1", CALL(column_specs));
    EXPECT_EQ(list.errors, 0u);
    EXPECT_EQ(list.leaves, (std::vector<std::string>{"A", ",", "B", ".", "C", ",", ":1"}));
    // In the list, B before its dot is marked as a table alias, as in the single-reference form.
    expectToken(list.tokens.at(2), ID, T_TABLE_ALIAS, T_USE);
}

TEST(ColumnSpecs, PseudoColumnBindVariableAndFourPartForms)
{
    // With no blanks between them, the four parts lex as separate tokens and take the same marks
    // as the spaced form above.
    Outcome four = run("A.B.C.D", CALL(column_spec));
    EXPECT_EQ(four.errors, 0u);
    EXPECT_EQ(four.leaves, (std::vector<std::string>{"A", ".", "B", ".", "C", ".", "D"}));
    expectToken(four.tokens.at(0), ID, T_SCHEMA_NAME, 0);
    expectToken(four.tokens.at(2), ID, T_PACKAGE_NAME, 0);
    expectToken(four.tokens.at(4), ID, T_UNKNOWN, 0);
    expectToken(four.tokens.at(6), ID, T_UNKNOWN, 0);

    // The fourth part must be an identifier.
    Outcome keyword = run("A.B.C.COUNT", CALL(column_spec));
    // The fourth part is matched as an identifier only, so COUNT there is a mismatch.
    expectOneMismatch(keyword);
    // COUNT, where the fourth part fails, keeps its lexed type and gains no mark.
    expectToken(keyword.tokens.at(6), T__230, 0, 0);

    Outcome list = run("NULL, :1, : 2", CALL(column_specs));
    EXPECT_EQ(list.errors, 0u);
    EXPECT_EQ(list.leaves, (std::vector<std::string>{"NULL", ",", ":1", ",", ":", "2"}));
    // NULL in a column list goes through the pseudo-column word rule and gets its word class.
    expectToken(list.tokens.at(0), T_RESERVED, T_OPERATOR_PART, 0);
    expectToken(list.tokens.at(2), BINDVAR, T_BINDVAR_NAME, 0);
    expectToken(list.tokens.at(4), COLON, T_BINDVAR_NAME, 0);
    expectToken(list.tokens.at(5), NUMBER, T_BINDVAR_NAME, 0);

    // A colon chooses the bind-variable form, which then wants a number.
    Outcome colon = run(": X", CALL(column_spec));
    // Once the colon has picked the bind-variable form, a non-number after it is a mismatch rather
    // than a no-alternative report.
    expectOneMismatch(colon);
}

TEST(ColumnSpecs, NoFormFitsAndNothingIsMarked)
{
    // The empty text, a literal after a name, a star after a qualifier and a number all fit no
    // alternative.
    for (const char *text : {"5", "", "X 'S'", "COUNT 'S'", "ROWID 'S'", "ROWNUM 'S'", "T.*", "A.B 'S'",
                             "A.B.*"}) {
        SCOPED_TRACE(text);
        Outcome r = run(text, CALL(column_spec));
        expectOneReport(r, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
    }
    // After the comma the list needs another reference, and ")" starts none.
    Outcome list = run("NULL, )", CALL(column_specs));
    expectOneReport(list, ANTLR3_NO_VIABLE_ALT_EXCEPTION);
}

TEST(OuterJoinSign, ThreeTokensOrAMismatch)
{
    // The sign is exactly "(", "+" and ")", each a leaf of its own.
    Outcome ok = run("( + )", CALL(outer_join_sign));
    EXPECT_EQ(ok.errors, 0u);
    EXPECT_EQ(ok.leaves, (std::vector<std::string>{"(", "+", ")"}));
    Outcome bad = run("( - )", CALL(outer_join_sign));
    // The middle token must be "+", so "-" fails as a mismatch after "(" is taken.
    expectOneMismatch(bad);
}

}  // namespace
