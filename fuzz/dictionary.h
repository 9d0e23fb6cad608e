// The fuzzers' dictionary: every word a front end's lexer takes as fixed
// text, so that mutations splice in whole keywords and operators.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "join_grammar.h"

namespace vostrel::fuzz {

// For each rule of lexer grammar text made only of fixed text (literals,
// or rules that are, in sequence, and alternatives of those): the texts it
// matches. Other rules are left out.
std::map<std::string, std::vector<std::string>> fixedSpellings(const std::string &lexerText);

// The dictionary in libFuzzer's format, one quoted entry a line, sorted:
// the vocabulary's literals, and the spellings of its named tokens.
std::string dictionary(const grammar::Vocabulary &vocabulary,
                       const std::map<std::string, std::vector<std::string>> &spellings);

}  // namespace vostrel::fuzz
