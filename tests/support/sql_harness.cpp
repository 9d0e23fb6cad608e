/*
 * Binds the shared lex, parse and reporting helpers to the SQL lexer and parser, starting at
 * sql_statement.
 */
#include "harness.h"
#include "sql_rule_run.h"

namespace vostrel::sql {

LexResult lex(const std::string &text) { return lexWith<SqlTraits>(text); }

ParseResult parse(const std::string &text) { return parseWith<SqlTraits>(text); }

ReportedParse parseReporting(const std::string &text, bool hostDisplay)
{
    return parseReportingWith<SqlTraits>(text, hostDisplay, true);
}

}  // namespace vostrel::sql
