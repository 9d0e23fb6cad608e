/*
 * Lists a parsed tree as text, one line per non-nil node, and binds the PL/SQL front end's lex,
 * parse and reporting calls to the generic front-end templates.
 */
#include "harness.h"

#include "front_end.h"
#include "rule_run.h"

namespace vostrel {
namespace {

void listInto(std::string &out, pANTLR3_BASE_TREE t, int depth)
{
    ANTLR3_UINT32 count = t->children == nullptr ? 0 : t->getChildCount(t);
    auto node = [&](int d) {
        // A nil node prints nothing, but its children are still listed one level deeper.
        if (t->isNilNode(t)) return;
        pANTLR3_COMMON_TOKEN tok = t->getToken(t);
        pANTLR3_STRING s = tok ? tok->getText(tok) : nullptr;
        out += std::to_string(tok ? tok->getLine(tok) : 0) + "\t" + std::to_string(d) + "\t" +
               (s && s->chars ? reinterpret_cast<char *>(s->chars) : "") + "\n";
    };
    if (count == 0) {
        node(depth);
        return;
    }
    // A node with children is listed at its children's depth: root "a" over leaf "b" lists both at
    // depth 1.
    node(depth + 1);
    for (ANTLR3_UINT32 i = 0; i < count; i++) {
        listInto(out, static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i)), depth + 1);
    }
}

}  // namespace

std::string listTree(void *tree)
{
    std::string out;
    if (tree != nullptr) listInto(out, static_cast<pANTLR3_BASE_TREE>(tree), 0);
    return out;
}

LexResult lex(const std::string &text) { return lexWith<PlsqlTraits>(text); }

ParseResult parse(const std::string &text) { return parseWith<PlsqlTraits>(text); }

ReportedParse parseReporting(const std::string &text, bool hostDisplay)
{
    // One parse from the start rule, not statement by statement.
    return parseReportingWith<PlsqlTraits>(text, hostDisplay, false);
}

}  // namespace vostrel
