// vostrel_snapshot plsql|sql <file>...: everything a parse shows a caller,
// in a form to compare byte for byte before and after a change: per file
// the error counts of lexer and parser, every token of every channel with
// its type, channel, line, marks and text, and the tree's listing (also
// when errors were counted). The SQL front end parses one statement after
// another until the end of the input. Error reports go to standard error
// as the runtime writes them.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "front_end.h"
#include "snapshot.h"

int main(int argc, char *argv[])
{
    if (argc < 3 || (std::string(argv[1]) != "plsql" && std::string(argv[1]) != "sql")) {
        std::fprintf(stderr, "usage: vostrel_snapshot plsql|sql <file>...\n");
        return 1;
    }
    bool sql = std::string(argv[1]) == "sql";
    for (int i = 2; i < argc; i++) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "vostrel_snapshot: cannot read %s\n", argv[i]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::fprintf(stderr, "== %s\n", argv[i]);
        std::string dump = sql ? snapshot::sql(text.str()) : snapshot::plsql(text.str());
        std::printf("== %s\n%s", argv[i], dump.c_str());
    }
    return 0;
}
