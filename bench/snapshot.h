// One front end's whole result on a text, as vostrel_snapshot prints it.
#pragma once

#include <string>

#include "front_end.h"

namespace snapshot {

std::string plsql(const std::string &text);
std::string sql(const std::string &text);

// The tokens of a stream and the counts, after a parse.
template <class Traits>
std::string dump(vostrel::FrontEnd<Traits> &f, unsigned parseErrors, const std::string &listing)
{
    std::string out = "lexer errors " + std::to_string(f.lexErrors()) + ", parser errors " +
                      std::to_string(parseErrors) + "\n";
    for (const vostrel::Token &t : f.allTokens()) {
        out += std::to_string(t.type) + " " + std::to_string(t.channel) + " " + std::to_string(t.line) + " " +
               std::to_string(t.user1) + " " + std::to_string(t.user2) + " [" + t.text + "]\n";
    }
    return out + "tree\n" + listing;
}

}  // namespace snapshot
