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

// The PL/SQL front end, from its start rule.
LexResult lex(const std::string &text);
ParseResult parse(const std::string &text);

// The SQL front end, from its start rule.
namespace sql {
LexResult lex(const std::string &text);
ParseResult parse(const std::string &text);
}  // namespace sql

// The listing of a whole tree, as the tool prints it.
std::string listTree(void *tree);

}  // namespace vostrel
