// Vostrel [file]: parses one PL/SQL source file and lists its syntax tree
// in the file "output".
//
// Exit status: 0 after a clean parse, 1 when the tool cannot run (out of
// memory included), 2 when the parse counted errors (no "output" is written
// then).

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"
#include "listing.h"

int main(int argc, char *argv[])
try {
    const char *path = (argc >= 2 && argv[1] != nullptr) ? argv[1] : "./input";

    // The runtime opens a directory as if it were a file and lexes a buffer
    // it never filled, so only a regular file (or a link to one) is read.
    struct stat info;
    bool readable = stat(path, &info) == 0 && S_ISREG(info.st_mode);
    pANTLR3_INPUT_STREAM input =
        readable ? antlr3FileStreamNew(reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(path)), ANTLR3_ENC_8BIT)
                 : nullptr;
    if (input == nullptr) {
        std::fprintf(stderr, "Unable to open file %s\n", path);
        std::exit(1);
    }
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    if (lexer == nullptr) {
        std::fprintf(stderr, "Unable to create the lexer due to malloc() failure1\n");
        std::exit(1);
    }
    pANTLR3_COMMON_TOKEN_STREAM tokens =
        antlr3CommonTokenStreamSourceNew(1025, TOKENSOURCE(lexer));
    if (tokens == nullptr) {
        std::fprintf(stderr, "Out of memory trying to allocate token stream\n");
        std::exit(1);
    }
    pOraclePLSQLParser parser = OraclePLSQLParserNew(tokens);
    if (parser == nullptr) {
        std::fprintf(stderr, "Out of memory trying to allocate parser\n");
        std::exit(1);
    }

    OraclePLSQLParser_compilation_unit_return result = parser->compilation_unit(parser);

    int status = 0;
    ANTLR3_UINT32 errors = parser->pParser->rec->state->errorCount;
    if (errors > 0) {
        std::fprintf(stderr, "The parser returned %d errors, tree walking aborted.\n", static_cast<int>(errors));
        status = 2;
    } else {
        outputFile = std::freopen("output", "w", stdout);
        if (outputFile == nullptr) {
            // Reopening closed standard output, so the message goes to
            // standard error where the user can see it.
            std::fprintf(stderr, "Cannot open file.\n");
            std::exit(1);
        }
        treeDepth = 0;
        if (result.tree != nullptr) {
            printTree(result.tree);
        }
        std::fclose(outputFile);
    }

    // The process ends here and its memory goes with it: giving the parse
    // back piece by piece took a fifth of a run. Only a leak check wants it.
#ifdef VOSTREL_FREE_AT_EXIT
    parser->free(parser);
    tokens->free(tokens);
    lexer->free(lexer);
    input->close(input);
#endif
    return status;
} catch (const std::bad_alloc &) {
    std::fputs("Vostrel: out of memory\n", stderr);
    return 1;
}
