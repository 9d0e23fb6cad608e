// Runs single SQL parser rules through the parser context.
#pragma once

#include "OracleSQLLexer.h"
#include "OracleSQLParser.h"
#include "front_end.h"

namespace vostrel {

struct SqlTraits {
    using Lexer = pOracleSQLLexer;
    using Parser = pOracleSQLParser;
    static Lexer newLexer(pANTLR3_INPUT_STREAM in) { return OracleSQLLexerNew(in); }
    static pANTLR3_BASE_TREE start(Parser p) { return p->sql_statement(p).tree; }
    static Parser newParser(pANTLR3_COMMON_TOKEN_STREAM ts) { return OracleSQLParserNew(ts); }
};

using SqlRuleRun = BasicRuleRun<SqlTraits>;

}  // namespace vostrel
