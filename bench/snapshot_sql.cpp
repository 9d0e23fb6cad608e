/*
 * Parses statement after statement, adding a "statement" line and that statement's tree listing to
 * the output for each one. The parser's total error count and the token dump are taken before the
 * parser is freed.
 */
#include "snapshot.h"
#include "sql_rule_run.h"

std::string snapshot::sql(const std::string &text)
{
    vostrel::FrontEnd<vostrel::SqlTraits> f(text);
    pOracleSQLParser p = vostrel::SqlTraits::newParser(f.tokens);
    if (p == nullptr) return "no parser\n";
    pANTLR3_INT_STREAM is = f.tokens->tstream->istream;
    std::string listing;
    // Statement after statement, as long as each one moves on.
    while (is->_LA(is, 1) != ANTLR3_TOKEN_EOF) {
        ANTLR3_MARKER before = is->index(is);
        auto r = p->sql_statement(p);
        listing += "statement\n" + vostrel::listTree(r.tree);
        // If sql_statement consumed no token, the next call would see the same input and loop
        // forever, so the loop stops here.
        if (is->index(is) == before) break;
    }
    unsigned errors = p->pParser->rec->state->errorCount;
    std::string out = dump(f, errors, listing);
    p->free(p);
    return out;
}
