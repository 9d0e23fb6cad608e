// vostrel_join --output <file.g> --vocabulary <file.tokens> [--require <list>] <fragment>...
// A fragment "@literals" stands for the vocabulary's literal rules; with
// --require, every rule the list names must be defined. The
// output is rewritten only when its text changed, so an unchanged grammar
// is not generated again.
#include <fstream>
#include <iostream>
#include <sstream>

#include "join_grammar.h"

namespace {

// A file that cannot be opened throws Error, which main reports.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw vostrel::grammar::Error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool endsWith(const std::string &s, const std::string &suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    using namespace vostrel::grammar;
    std::string output, vocabularyPath, requiredPath;
    std::vector<std::string> fragments;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // An option given last with no value falls through and is taken as a fragment.
        if ((a == "--output" || a == "--vocabulary" || a == "--require") && i + 1 < argc) {
            (a == "--output" ? output : a == "--vocabulary" ? vocabularyPath : requiredPath) = argv[++i];
        } else {
            fragments.push_back(a);
        }
    }
    if (output.empty() || vocabularyPath.empty()) {
        std::cerr << "usage: vostrel_join --output <file.g> --vocabulary <file.tokens> [--require <list>] <fragment>...\n";
        return 1;
    }
    try {
        std::string text;
        for (const std::string &f : fragments) {
            if (f == "@literals") {
                // The vocabulary is read again for each @literals fragment.
                text += literalRules(readVocabulary(readFile(vocabularyPath)));
            } else if (endsWith(f, ".words")) {
                // The header comment names the table by its base name; with no slash, npos + 1
                // wraps to 0 and the whole path is used.
                text += expandWords(readFile(f), f.substr(f.find_last_of('/') + 1));
            } else {
                text += readFile(f);
            }
            // Separates fragments so that one not ending in a newline cannot run into the next.
            text += "\n";
        }
        if (!requiredPath.empty()) {
            // Only parser rules defined in the joined text, expanded word rules included, count as
            // present.
            std::vector<std::string> missing = missingRules(readFile(requiredPath), definedRules(text));
            if (!missing.empty()) {
                std::string names;
                for (const std::string &m : missing) names += " " + m;
                throw Error("rules missing from the grammar:" + names);
            }
        }
        std::ifstream old(output, std::ios::binary);
        if (old) {
            std::ostringstream s;
            s << old.rdbuf();
            // An unchanged file is left untouched, which keeps its modification time.
            if (s.str() == text) return 0;
        }
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw Error("cannot write " + output);
    } catch (const std::exception &e) {
        std::cerr << "vostrel_join: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
