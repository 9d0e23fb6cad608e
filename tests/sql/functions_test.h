// Running one SQL rule on a text and reading back what it made, for the
// suites of the expression leaves.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "front_end.h"
#include "harness.h"
#include "sql_rule_run.h"

namespace vostrel::sqltest {

// What a token should look like after the parse: its type and marks.
struct Mark {
    std::string text;
    ANTLR3_UINT32 type;
    ANTLR3_UINT32 user1;
    ANTLR3_UINT32 user2;
};

inline std::ostream &operator<<(std::ostream &os, const Mark &m)
{
    return os << m.text << " " << m.type << "/" << m.user1 << "/" << m.user2;
}

struct Outcome {
    std::string elements;  // the tree's top-level elements, by text
    std::string listing;   // the whole tree, listed as the tool lists it
    unsigned errors = 0;
    std::vector<Report> reports;
    std::vector<Token> tokens;
    ANTLR3_UINT32 next = 0;    // the type of the token after what was read
    bool atEnd = false;        // every token was consumed
    std::uint64_t marks = 0;   // speculative attempts and predictions

    // The first token with this text carries exactly these marks.
    bool hasMark(const Mark &m) const
    {
        for (const Token &t : tokens) {
            if (t.text == m.text) return t.type == m.type && t.user1 == m.user1 && t.user2 == m.user2;
        }
        return false;
    }
};

// Runs rule(parser) on text; with upperCase the lexer reads letters in
// either case, so that words in lower case reach the parser.
template <class Rule>
Outcome run(const std::string &text, Rule rule, bool upperCase = false)
{
    SqlRuleRun r(text, upperCase);
    Outcome out;
    pANTLR3_BASE_TREE tree;
    {
        MarkCounter marks(r.input());
        tree = static_cast<pANTLR3_BASE_TREE>(rule(r.parser()).tree);
        out.marks = marks.count();
    }
    for (pANTLR3_BASE_TREE e : SqlRuleRun::elements(tree)) {
        if (!out.elements.empty()) out.elements += ' ';
        out.elements += SqlRuleRun::text(e);
    }
    out.listing = listTree(tree);
    out.errors = r.errorCount();
    out.reports = r.reports();
    out.tokens = r.tokens();
    out.next = r.input()->_LA(r.input(), 1);
    out.atEnd = out.next == ANTLR3_TOKEN_EOF;
    return out;
}

// A token that does not match: the runtime reports it under one of these
// types, depending on how it recovers.
inline bool isMismatch(const Report &r)
{
    return r.type == ANTLR3_RECOGNITION_EXCEPTION || r.type == ANTLR3_MISMATCHED_TOKEN_EXCEPTION ||
           r.type == ANTLR3_UNWANTED_TOKEN_EXCEPTION || r.type == ANTLR3_MISSING_TOKEN_EXCEPTION;
}

}  // namespace vostrel::sqltest
