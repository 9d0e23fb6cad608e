// Builds one combined grammar from its fragments: grammar text is copied,
// word tables (.words) become one rule per row, the vocabulary's literal
// words become the lexer rules that make them, and a list of the rules the
// grammar must have is checked.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vostrel::grammar {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One line of a .tokens file: NAME=N or 'TEXT'=N.
struct Vocabulary {
    std::map<std::string, int> types;           // NAME -> type
    std::map<int, std::vector<std::string>> literals;  // type -> 'TEXT' entries, quotes stripped
};

Vocabulary readVocabulary(const std::string &text);

// The lexer rules that make the vocabulary's literal words, in type order:
// T__<n> : 'TEXT' ; for a literal type, NAME : 'text' ; for an imaginary
// type that lexes from a word of its own.
std::string literalRules(const Vocabulary &vocabulary);

// A word table: each row a rule, written through the template in force.
//   # comment
//   %rule <template, @1@ ... @9@ standing for the row's fields>
//   field1 field2 ...
std::string expandWords(const std::string &table, const std::string &name);

// Names of the parser rules a grammar text defines.
std::set<std::string> definedRules(const std::string &grammar);

// The lines "name" or "name[args]" of the list whose rule the grammar
// lacks, by name.
std::vector<std::string> missingRules(const std::string &list, const std::set<std::string> &defined);

}  // namespace vostrel::grammar
