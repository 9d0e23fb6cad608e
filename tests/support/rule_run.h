// Runs single PL/SQL parser rules through the parser context.
#pragma once

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"
#include "front_end.h"

namespace vostrel {

struct PlsqlTraits {
    using Lexer = pOraclePLSQLLexer;
    using Parser = pOraclePLSQLParser;
    static Lexer newLexer(pANTLR3_INPUT_STREAM in) { return OraclePLSQLLexerNew(in); }
    static pANTLR3_BASE_TREE start(Parser p) { return p->compilation_unit(p).tree; }
    static Parser newParser(pANTLR3_COMMON_TOKEN_STREAM ts) { return OraclePLSQLParserNew(ts); }
};

using RuleRun = BasicRuleRun<PlsqlTraits>;

}  // namespace vostrel
