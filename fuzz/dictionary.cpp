/*
 * Scans the text of a lexer grammar for rules whose bodies hold only quoted literals, names of
 * other rules and '|', expands each such rule into every string it can match, and writes those
 * strings with the vocabulary's literals as one double-quoted entry per line. simpleRules scans in
 * one forward pass, expand works out a rule's strings from what that scan kept, fixedSpellings
 * runs expand over every kept rule, and dictionary merges its result with the vocabulary into a
 * sorted set without duplicates.
 */
#include "dictionary.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <set>

namespace vostrel::fuzz {
namespace {

// The cast keeps bytes above 0x7f from reaching isalnum as negative values.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A quoted literal starting at text[i] (the quote), unescaped; i moves past
// its closing quote.
std::optional<std::string> literalAt(const std::string &text, size_t &i)
{
    // Example: 'a\tb' gives a, tab, b; an unknown escape keeps its character, so 'it\'s' gives
    // it's. Text that ends before a closing quote gives nothing.
    std::string out;
    for (++i; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\'') {
            ++i;
            return out;
        }
        if (c == '\\' && i + 1 < text.size()) {
            char e = text[++i];
            switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': return std::nullopt;  // wide characters are not single bytes
            default: out += e; break;
            }
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// One element of a rule body: a literal, or the name of another rule.
struct Element {
    // True for quoted text, false for a rule name still to be expanded.
    bool literal;
    std::string text;
};
using Alternative = std::vector<Element>;

// The rules of a lexer grammar whose bodies hold only literals, names and
// '|': name -> alternatives. Comments, actions and option blocks are
// skipped; a body with anything else is left out.
std::map<std::string, std::vector<Alternative>> simpleRules(const std::string &text)
{
    std::map<std::string, std::vector<Alternative>> rules;
    size_t i = 0;
    std::vector<std::string> head;  // names seen since the last rule ended
    std::string name;
    bool inBody = false, simple = true;
    // One empty alternative to start; each '|' opens another.
    std::vector<Alternative> body(1);
    // Keeps the rule only when a body was entered, stayed simple, has a name and its last
    // alternative is not empty; a ';' outside any body just drops the words seen.
    auto endRule = [&] {
        if (inBody && simple && !name.empty() && !body.back().empty()) rules[name] = body;
        inBody = false;
        simple = true;
        body.assign(1, {});
        head.clear();
        name.clear();
    };
    while (i < text.size()) {
        char c = text[i];
        if (text.compare(i, 2, "//") == 0) {
            size_t e = text.find('\n', i);
            i = e == std::string::npos ? text.size() : e;
        } else if (text.compare(i, 2, "/*") == 0) {
            size_t e = text.find("*/", i + 2);
            i = e == std::string::npos ? text.size() : e + 2;
        } else if (c == '{') {
            // An action or option block, nested braces and quotes inside.
            int depth = 0;
            // Quoted text inside is stepped over, backslash escapes included, so a brace in a
            // string does not count towards depth.
            for (; i < text.size(); ++i) {
                if (text[i] == '\'' || text[i] == '"') {
                    char q = text[i];
                    for (++i; i < text.size() && text[i] != q; ++i) {
                        if (text[i] == '\\') ++i;
                    }
                } else if (text[i] == '{') {
                    ++depth;
                } else if (text[i] == '}' && --depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (c == '\'') {
            // A literal outside a body is read and dropped; an empty or undecodable one leaves the
            // rule out.
            std::optional<std::string> lit = literalAt(text, i);
            if (!inBody) continue;
            if (lit && !lit->empty()) {
                body.back().push_back({true, *lit});
            } else {
                simple = false;
            }
        } else if (isNameChar(c)) {
            size_t b = i;
            while (i < text.size() && isNameChar(text[i])) ++i;
            std::string word = text.substr(b, i - b);
            if (inBody) {
                body.back().push_back({false, word});
            } else {
                head.push_back(word);
            }
        } else if (c == ':' && !inBody) {
            ++i;
            // "fragment NAME :" or "NAME :"; anything else (options,
            // grammar headers) ends in a ';' that resets.
            inBody = true;
            // "fragment DIGIT :" names the rule DIGIT, while "A B :" has two words, so its body is
            // scanned but never kept.
            if (head.size() == 1 || (head.size() == 2 && head[0] == "fragment")) {
                name = head.back();
            } else {
                simple = false;
            }
        } else if (c == ';') {
            ++i;
            endRule();
        } else if (c == '|' && inBody) {
            ++i;
            if (body.back().empty()) simple = false;
            body.emplace_back();
        } else if (c == '@' && !inBody) {
            // @members, @lexer::header and the like: their block follows.
            for (++i; i < text.size() && (isNameChar(text[i]) || text[i] == ':'); ++i) {
            }
        } else {
            // Any other mark in a body, such as '..', '*', '~' or '(', leaves the rule out.
            if (inBody && !std::isspace(static_cast<unsigned char>(c))) simple = false;
            ++i;
        }
    }
    return rules;
}

// Each alternative gives the product of its elements' strings: with A : 'x' | 'y' ; and B : A 'z'
// A ;, B gives xzx, xzy, yzx, yzy. An unknown name or nesting past 16 fails the whole expansion.
std::optional<std::vector<std::string>> expand(const std::map<std::string, std::vector<Alternative>> &rules,
                                               const std::string &name, int depth)
{
    auto it = rules.find(name);
    if (it == rules.end() || depth > 16) return std::nullopt;
    std::vector<std::string> out;
    for (const Alternative &alt : it->second) {
        // One empty string, so the first element's strings become the texts.
        std::vector<std::string> texts{""};
        for (const Element &e : alt) {
            std::vector<std::string> parts;
            if (e.literal) {
                parts.push_back(e.text);
            } else {
                auto sub = expand(rules, e.text, depth + 1);
                if (!sub) return std::nullopt;
                parts = *sub;
            }
            std::vector<std::string> next;
            for (const std::string &t : texts) {
                for (const std::string &p : parts) next.push_back(t + p);
            }
            texts = next;
        }
        out.insert(out.end(), texts.begin(), texts.end());
    }
    return out;
}

std::string quoted(const std::string &entry)
{
    std::string out = "\"";
    for (unsigned char c : entry) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

std::map<std::string, std::vector<std::string>> fixedSpellings(const std::string &lexerText)
{
    auto rules = simpleRules(lexerText);
    std::map<std::string, std::vector<std::string>> out;
    for (const auto &entry : rules) {
        if (auto texts = expand(rules, entry.first, 0)) out[entry.first] = *texts;
    }
    return out;
}

std::string dictionary(const grammar::Vocabulary &vocabulary,
                       const std::map<std::string, std::vector<std::string>> &spellings)
{
    // The set drops duplicates across both sources and writes entries in byte order.
    std::set<std::string> entries;
    for (const auto &entry : vocabulary.literals) {
        entries.insert(entry.second.begin(), entry.second.end());
    }
    // Only token types whose name has a fixed spelling add entries.
    for (const auto &entry : vocabulary.types) {
        auto it = spellings.find(entry.first);
        if (it != spellings.end()) entries.insert(it->second.begin(), it->second.end());
    }
    std::string out;
    for (const std::string &e : entries) out += quoted(e) + "\n";
    return out;
}

}  // namespace vostrel::fuzz
