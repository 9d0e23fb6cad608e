// Shared by the query and FROM suites: run one rule (or the start rule)
// and look at its tree, the marks on the tokens and the errors reported.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "sql_rule_run.h"

namespace query_support {

using vostrel::SqlRuleRun;
using vostrel::Token;

using RuleCall = std::function<pANTLR3_BASE_TREE(pOracleSQLParser)>;
#define CALL(rule, ...) [](pOracleSQLParser p) { return p->rule(p, ##__VA_ARGS__).tree; }

// A tree written on one line: a leaf as its text, a node with children as
// "(text child ...)"; the top-level elements of a flat result are joined
// by blanks.
inline std::string sexpr(pANTLR3_BASE_TREE t)
{
    std::string out = SqlRuleRun::text(t);
    ANTLR3_UINT32 n = t->getChildCount(t);
    if (n == 0) return out;
    out = "(" + out;
    for (ANTLR3_UINT32 i = 0; i < n; i++) out += " " + sexpr(static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i)));
    return out + ")";
}

struct Outcome {
    std::string tree;           // the rule's tree, as sexpr writes it
    std::vector<Token> tokens;  // on-channel, end of input left out
    std::vector<vostrel::Report> reports;
    ANTLR3_UINT32 errors;
    std::string next;    // the first on-channel token the rule left unread
};

inline Outcome run(const std::string &text, const RuleCall &call = CALL(sql_statement))
{
    SqlRuleRun r(text);
    Outcome out;
    pANTLR3_BASE_TREE tree = call(r.parser());
    for (pANTLR3_BASE_TREE e : SqlRuleRun::elements(tree)) {
        if (!out.tree.empty()) out.tree += " ";
        out.tree += sexpr(e);
    }
    out.tokens = r.tokens();
    out.reports = r.reports();
    out.errors = r.errorCount();
    pANTLR3_TOKEN_STREAM ts = r.parser()->pParser->tstream;
    pANTLR3_COMMON_TOKEN next = ts->_LT(ts, 1);
    out.next = next->getType(next) == ANTLR3_TOKEN_EOF ? "" : vostrel::tokenOf(next).text;
    return out;
}

struct Mark {
    ANTLR3_UINT32 type, user1, user2;
};

inline const Mark kWord{T_RESERVED, T_RESERVED, 0};
inline const Mark kPart{T_RESERVED, T_OPERATOR_PART, 0};
inline const Mark kBinary{T_RESERVED, T_OPERATOR_BINARY, 0};
inline const Mark kTable{ID, T_TABLE_NAME, 0};
inline const Mark kSchema{ID, T_SCHEMA_NAME, 0};
inline const Mark kColumn{ID, T_COLUMN_NAME, 0};
inline const Mark kAliasDecl{ID, T_TABLE_ALIAS, T_DECL};
inline const Mark kAliasUse{ID, T_TABLE_ALIAS, T_USE};
inline const Mark kColumnAlias{ID, T_COLUMN_ALIAS, T_DECL};
inline const Mark kUnknown{ID, T_UNKNOWN, 0};
inline Mark plain(ANTLR3_UINT32 type) { return Mark{type, 0, 0}; }

// The type and marks of the token whose text is `text` (the first one).
inline Mark markOf(const Outcome &r, const std::string &text)
{
    for (const Token &t : r.tokens) {
        if (t.text == text) return Mark{t.type, t.user1, t.user2};
    }
    ADD_FAILURE() << "no token " << text;
    return Mark{0, 0, 0};
}

inline void expectMark(const Outcome &r, const std::string &text, const Mark &m)
{
    Mark got = markOf(r, text);
    EXPECT_EQ(got.type, m.type) << text;
    EXPECT_EQ(got.user1, m.user1) << text;
    EXPECT_EQ(got.user2, m.user2) << text;
}

// The stored text of a keyword rule's failed predicate.
inline std::string storedText(const std::string &word)
{
    return " !(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, \"" + word + "\")) ";
}

// Exactly one error, of the given type.
inline void expectOneError(const Outcome &r, ANTLR3_UINT32 type)
{
    EXPECT_EQ(r.errors, 1u) << r.tree;
    ASSERT_FALSE(r.reports.empty());
    EXPECT_EQ(r.reports[0].type, type) << r.reports[0].message;
}

inline void expectFailedPredicate(const Outcome &r, const std::string &word)
{
    ASSERT_FALSE(r.reports.empty()) << r.tree;
    EXPECT_EQ(r.reports[0].type, static_cast<ANTLR3_UINT32>(ANTLR3_FAILED_PREDICATE_EXCEPTION));
    std::string rule = "k_";
    for (char c : word) rule += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(r.reports[0].ruleName, rule);
    EXPECT_EQ(r.reports[0].message, storedText(word));
}

// A token match that failed, as the runtime's recovery reports it.
inline bool isMismatch(const vostrel::Report &r)
{
    return r.type == ANTLR3_RECOGNITION_EXCEPTION || r.type == ANTLR3_MISMATCHED_TOKEN_EXCEPTION || r.type == ANTLR3_UNWANTED_TOKEN_EXCEPTION ||
           r.type == ANTLR3_MISSING_TOKEN_EXCEPTION;
}

}  // namespace query_support
