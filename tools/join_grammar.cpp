/*
 * Text helpers for assembling a grammar: reading a token vocabulary, turning its literal words
 * into lexer rules, expanding word tables through rule templates, and checking a list of required
 * rules against the parser rules a text defines. Each splits its input with lines(), which drops a
 * trailing carriage return so CRLF files read the same, and reports bad input by throwing Error,
 * with a line number where one applies.
 */
#include "join_grammar.h"

#include <cctype>
#include <sstream>

namespace vostrel::grammar {
namespace {

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::string trim(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string f;
    while (in >> f) out.push_back(f);
    return out;
}

bool isRuleNameStart(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

}  // namespace

Vocabulary readVocabulary(const std::string &text)
{
    Vocabulary v;
    int lineNo = 0;
    for (const std::string &raw : lines(text)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty()) continue;
        // The last '=' splits name from number, so a literal of '=' itself, as in '='=5, keeps its
        // quotes.
        size_t eq = line.rfind('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == line.size()) {
            throw Error("vocabulary line " + std::to_string(lineNo) + ": expected NAME=N");
        }
        std::string name = line.substr(0, eq);
        int type = 0;
        try {
            size_t used = 0;
            type = std::stoi(line.substr(eq + 1), &used);
            // Rejects trailing text such as 12x; non-numeric and out-of-range values throw from
            // stoi and end in the same error.
            if (used != line.size() - eq - 1) throw std::invalid_argument("trailing text");
        } catch (const std::exception &) {
            throw Error("vocabulary line " + std::to_string(lineNo) + ": bad type number");
        }
        // Quoted names collect under their type, with several allowed at this stage; a repeated
        // bare name overwrites its earlier type.
        if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
            v.literals[type].push_back(name.substr(1, name.size() - 2));
        } else {
            v.types[name] = type;
        }
    }
    return v;
}

std::string literalRules(const Vocabulary &vocabulary)
{
    std::map<int, std::string> nameOf;
    for (const auto &[name, type] : vocabulary.types) {
        // A literal type is known under T__<n>; prefer that name over none.
        auto it = nameOf.find(type);
        // The first name seen for a type is kept unless a later one starts with T__, which then
        // replaces it.
        if (it == nameOf.end() || name.rfind("T__", 0) == 0) nameOf[type] = name;
    }
    std::string out = "// Made from the token vocabulary: one rule per literal word, in type order.\n";
    for (const auto &[type, texts] : vocabulary.literals) {
        auto it = nameOf.find(type);
        if (it == nameOf.end()) throw Error("literal of type " + std::to_string(type) + " has no name");
        // Each literal type needs exactly one text; for example, T__12=12 with 'begin'=12 gives
        // the line T__12 : 'begin' ;
        if (texts.size() != 1) throw Error("type " + std::to_string(type) + " has several literals");
        out += it->second + " : '" + texts.front() + "' ;\n";
    }
    return out;
}

std::string expandWords(const std::string &table, const std::string &name)
{
    std::string out = "// Made from the word table " + name + ".\n";
    std::string tmpl;
    int lineNo = 0;
    for (const std::string &raw : lines(table)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("%rule ", 0) == 0) {
            tmpl = trim(line.substr(6));
            continue;
        }
        if (tmpl.empty()) throw Error(name + ":" + std::to_string(lineNo) + ": row before any %rule template");
        std::vector<std::string> f = fields(line);
        std::string rule = tmpl;
        // Each @k@ with a single digit k becomes field k: with template @1@ : '@2@' ; and row
        // kw_select SELECT, the rule is kw_select : 'SELECT' ;. A '@' not in that form is passed
        // over.
        for (size_t at = rule.find('@'); at != std::string::npos; at = rule.find('@', at)) {
            if (at + 2 < rule.size() && std::isdigit(static_cast<unsigned char>(rule[at + 1])) &&
                rule[at + 2] == '@') {
                size_t k = static_cast<size_t>(rule[at + 1] - '0');
                if (k == 0 || k > f.size()) {
                    throw Error(name + ":" + std::to_string(lineNo) + ": row has no field " + std::to_string(k));
                }
                rule.replace(at, 3, f[k - 1]);
                // Scanning resumes after the inserted field, so a field containing '@' is never
                // expanded again.
                at += f[k - 1].size();
            } else {
                ++at;
            }
        }
        out += rule + "\n";
    }
    return out;
}

std::set<std::string> definedRules(const std::string &grammar)
{
    // A rule starts a line with its name, optionally after "fragment", and
    // is followed by arguments, returns, options, actions or its colon.
    std::set<std::string> out;
    for (const std::string &raw : lines(grammar)) {
        std::string line = raw;
        // Lines are not trimmed first, so only a name in the first column counts and indented text
        // inside rule bodies is ignored.
        if (line.rfind("fragment ", 0) == 0) line = trim(line.substr(9));
        // A lowercase first letter selects parser rules and leaves uppercase lexer rules out.
        if (line.empty() || !isRuleNameStart(line[0])) continue;
        size_t n = 0;
        while (n < line.size() && isNameChar(line[n])) ++n;
        std::string rest = trim(line.substr(n));
        // An empty rest lets the colon sit on the next line.
        if (rest.empty() || rest[0] == ':' || rest[0] == '[' || rest.rfind("returns", 0) == 0 ||
            rest[0] == '@' || rest.rfind("options", 0) == 0) {
            out.insert(line.substr(0, n));
        }
    }
    return out;
}

std::vector<std::string> missingRules(const std::string &list, const std::set<std::string> &defined)
{
    std::vector<std::string> out;
    for (const std::string &raw : lines(list)) {
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // For expr[int p] the name is expr; names alone are returned, in list order, once per
        // occurrence.
        std::string name = line.substr(0, line.find('['));
        if (defined.count(name) == 0) out.push_back(name);
    }
    return out;
}

}  // namespace vostrel::grammar
