#include "harness.h"
#include "sql_rule_run.h"

namespace vostrel::sql {

LexResult lex(const std::string &text)
{
    FrontEnd<SqlTraits> f(text);
    f.fill();
    return LexResult{f.allTokens(), f.lexErrors()};
}

ParseResult parse(const std::string &text)
{
    FrontEnd<SqlTraits> f(text);
    pOracleSQLParser parser = SqlTraits::newParser(f.tokens);
    if (parser == nullptr) throw std::runtime_error("no parser");
    ParseResult out;
    {
        MarkCounter marks(f.tokens->tstream->istream);
        OracleSQLParser_sql_statement_return r = parser->sql_statement(parser);
        out.marks = marks.count();
        out.errors = parser->pParser->rec->state->errorCount;
        if (out.errors == 0) out.listing = listTree(r.tree);
    }
    out.tokens = f.allTokens();
    parser->free(parser);
    return out;
}

}  // namespace vostrel::sql
