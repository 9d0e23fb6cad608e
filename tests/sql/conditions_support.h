// Shared by the condition suites: runs one condition rule over a text and
// describes what it built.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "sql_rule_run.h"

namespace conditions {

using vostrel::SqlRuleRun;
using vostrel::Token;

using RuleCall = std::function<pANTLR3_BASE_TREE(pOracleSQLParser)>;
#define SQL_RULE(rule, ...) [](pOracleSQLParser p) { return p->rule(p, ##__VA_ARGS__).tree; }

struct Outcome {
    pANTLR3_BASE_TREE tree = nullptr;  // valid while the run lives
    std::string outline;               // "depth text" per node, pre-order
    std::string texts;                 // node texts, pre-order, space-separated
    std::vector<Token> tokens;
    std::vector<vostrel::Report> reports;
    ANTLR3_UINT32 errors = 0;
    std::string next;  // the token the rule left unread, or "<EOF>"
};

// The listing without its line numbers: one "depth text" line per node.
inline std::string outlineOf(const std::string &listing)
{
    std::istringstream in(listing);
    std::string line, out;
    while (std::getline(in, line)) {
        std::string rest = line.substr(line.find('\t') + 1);
        rest[rest.find('\t')] = ' ';
        out += rest + "\n";
    }
    return out;
}

inline void textsInto(std::string &out, pANTLR3_BASE_TREE t)
{
    if (!t->isNilNode(t)) {
        if (!out.empty()) out += ' ';
        out += SqlRuleRun::text(t);
    }
    for (ANTLR3_UINT32 i = 0; i < t->getChildCount(t); i++) {
        textsInto(out, static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i)));
    }
}

inline Outcome describe(SqlRuleRun &r, pANTLR3_BASE_TREE tree)
{
    Outcome o;
    o.tree = tree;
    if (tree != nullptr) {
        o.outline = outlineOf(vostrel::listTree(tree));
        textsInto(o.texts, tree);
    }
    o.tokens = r.tokens();
    o.reports = r.reports();
    o.errors = r.errorCount();
    auto *ts = static_cast<pANTLR3_TOKEN_STREAM>(r.input()->super);
    pANTLR3_COMMON_TOKEN next = ts->_LT(ts, 1);
    o.next = next->getType(next) == ANTLR3_TOKEN_EOF ? "<EOF>" : vostrel::tokenOf(next).text;
    return o;
}

// The first on-channel token with this text.
inline const Token *token(const Outcome &o, const std::string &text, int nth = 1)
{
    for (const Token &t : o.tokens) {
        if (t.text == text && --nth == 0) return &t;
    }
    return nullptr;
}

// Whether a rule reads the text given, cleanly and to its end.
inline bool parsesWhole(const std::string &text, const RuleCall &call)
{
    SqlRuleRun r(text);
    call(r.parser());
    return r.errorCount() == 0 && r.input()->_LA(r.input(), 1) == ANTLR3_TOKEN_EOF;
}

// The runtime's match reports a missing or unwanted token under one of
// these types, depending on how it tried to repair the input.
inline bool isMismatch(const vostrel::Report &r)
{
    return r.type == ANTLR3_RECOGNITION_EXCEPTION || r.type == ANTLR3_MISMATCHED_TOKEN_EXCEPTION ||
           r.type == ANTLR3_UNWANTED_TOKEN_EXCEPTION || r.type == ANTLR3_MISSING_TOKEN_EXCEPTION;
}

}  // namespace conditions
