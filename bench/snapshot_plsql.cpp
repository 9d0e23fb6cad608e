/*
 * Parses the text once with compilation_unit, lists the resulting tree, and combines that listing
 * with the parser's error count and the token dump. All of this happens before the parser is
 * freed.
 */
#include "rule_run.h"
#include "snapshot.h"

std::string snapshot::plsql(const std::string &text)
{
    vostrel::FrontEnd<vostrel::PlsqlTraits> f(text);
    pOraclePLSQLParser p = vostrel::PlsqlTraits::newParser(f.tokens);
    if (p == nullptr) return "no parser\n";
    auto r = p->compilation_unit(p);
    std::string listing = vostrel::listTree(r.tree);
    unsigned errors = p->pParser->rec->state->errorCount;
    std::string out = dump(f, errors, listing);
    p->free(p);
    return out;
}
