// vostrel_dictionary --vocabulary <X.tokens> --output <X.dict> <lexer fragments...>
// Writes the fuzzing dictionary of a front end (see dictionary.h).
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "dictionary.h"

namespace {

std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char *argv[])
{
    std::string vocabularyPath, outputPath, lexerText;
    try {
        for (int i = 1; i < argc; i++) {
            std::string a = argv[i];
            // Without the `i + 1 < argc` check a trailing `--vocabulary` or `--output` would read
            // past argv; here it falls through and is read as a lexer file instead.
            if (a == "--vocabulary" && i + 1 < argc) {
                vocabularyPath = argv[++i];
            } else if (a == "--output" && i + 1 < argc) {
                outputPath = argv[++i];
            } else {
                // Each fragment is followed by a newline, so the last line of one file cannot run
                // into the first line of the next.
                lexerText += slurp(a) + "\n";
            }
        }
        // This is checked only after every fragment has been read, so an unreadable file is
        // reported before the usage line.
        if (vocabularyPath.empty() || outputPath.empty()) {
            std::cerr << "usage: vostrel_dictionary --vocabulary X.tokens --output X.dict lexer.g...\n";
            return 1;
        }
        auto vocabulary = vostrel::grammar::readVocabulary(slurp(vocabularyPath));
        std::string dict = "# Made at build time from " + vocabularyPath + " and the lexer rules.\n" +
                           vostrel::fuzz::dictionary(vocabulary, vostrel::fuzz::fixedSpellings(lexerText));
        std::ofstream out(outputPath, std::ios::binary);
        out << dict;
        // A failed open also leaves the stream failed, so it is reported here as well.
        if (!out) throw std::runtime_error("cannot write " + outputPath);
    } catch (const std::exception &e) {
        std::cerr << "vostrel_dictionary: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
