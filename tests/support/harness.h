// Runs a front end on text held in memory, for tests and tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

struct Token {
    std::uint32_t type;
    std::string text;
    std::uint32_t channel;
    std::uint32_t line;
    std::uint32_t user1;
    std::uint32_t user2;
};

struct LexResult {
    std::vector<Token> tokens;  // every token but the end of input
    std::uint32_t errors;       // counted by the lexer's own state
};

struct ParseResult {
    std::vector<Token> tokens;  // the token stream after the parse
    std::uint32_t errors;       // counted by the parser
    std::string listing;        // the tree's listing, when errors is 0
    std::uint64_t marks;        // speculative attempts and table-driven
                                // predictions: each marks the token stream
};

// A syntax error as a host's display finds it in the parser state's
// exception.
struct SyntaxReport {
    std::uint32_t type;
    std::string message;
    std::uint32_t line;
    std::int32_t position;  // charPositionInLine
    std::string token;      // the text of the token in error; "<EOF>" at the end
    std::int64_t index;     // where the error lies, as the exception holds it
};

struct ReportedParse {
    std::uint32_t errors;                // counted by the parser
    std::vector<SyntaxReport> reports;   // given to the host's display
};

// The PL/SQL front end, from its start rule.
LexResult lex(const std::string &text);
ParseResult parse(const std::string &text);
// From the start rule, as the tool parses; with hostDisplay a display of
// the host's takes the reports, else the front end's own writes them to
// standard error.
ReportedParse parseReporting(const std::string &text, bool hostDisplay);

// The SQL front end, from its start rule.
namespace sql {
LexResult lex(const std::string &text);
ParseResult parse(const std::string &text);
// Statement after statement to the end of the input, as a host parses a
// script; the reports as above.
ReportedParse parseReporting(const std::string &text, bool hostDisplay);
}  // namespace sql

// The listing of a whole tree, as the tool prints it.
std::string listTree(void *tree);

}  // namespace vostrel
