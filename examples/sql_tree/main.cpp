// sql_tree <file>: parses the one SQL statement in <file> and prints its
// syntax tree, one node per line as "line<TAB>depth<TAB>text".
// Exit status: 0 after a clean parse, 1 when it cannot run, 2 when the
// parse counted errors (reported on standard error).
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include <OracleSQLLexer.h>
#include <OracleSQLParser.h>

namespace {

// A node's depth is the number of its ancestors, plus one when it has
// children; a nil root (a list of several parts) prints no line.
void print(pANTLR3_BASE_TREE t, int depth)
{
    ANTLR3_UINT32 count = t->getChildCount(t);
    if (!t->isNilNode(t)) {
        pANTLR3_COMMON_TOKEN token = t->getToken(t);
        pANTLR3_STRING text = t->getText(t);
        std::printf("%u\t%d\t%s\n", token != nullptr ? token->getLine(token) : 0u,
                    count > 0 ? depth + 1 : depth, text != nullptr ? reinterpret_cast<char *>(text->chars) : "");
    }
    for (ANTLR3_UINT32 i = 0; i < count; i++) {
        print(static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i)), depth + 1);
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sql_tree <file>\n");
        return 1;
    }
    struct stat info;
    pANTLR3_INPUT_STREAM input = nullptr;
    if (stat(argv[1], &info) == 0 && S_ISREG(info.st_mode)) {
        input = antlr3FileStreamNew(reinterpret_cast<pANTLR3_UINT8>(argv[1]), ANTLR3_ENC_8BIT);
    }
    if (input == nullptr) {
        std::fprintf(stderr, "Unable to open file %s\n", argv[1]);
        return 1;
    }
    // Keywords and names are upper case to the lexer; upper-cased look-ahead
    // lets it read them in any case (token texts keep the input's case).
    input->setUcaseLA(input, ANTLR3_TRUE);
    pOracleSQLLexer lexer = OracleSQLLexerNew(input);
    pANTLR3_COMMON_TOKEN_STREAM tokens =
        lexer != nullptr ? antlr3CommonTokenStreamSourceNew(ANTLR3_SIZE_HINT, TOKENSOURCE(lexer)) : nullptr;
    pOracleSQLParser parser = tokens != nullptr ? OracleSQLParserNew(tokens) : nullptr;
    int status = 1;
    if (parser == nullptr) {
        std::fprintf(stderr, "Out of memory\n");
    } else {
        OracleSQLParser_sql_statement_return result = parser->sql_statement(parser);
        ANTLR3_UINT32 errors = parser->pParser->rec->state->errorCount;
        if (errors > 0) {
            std::fprintf(stderr, "%u syntax errors\n", errors);
            status = 2;
        } else {
            if (result.tree != nullptr) print(result.tree, 0);
            status = 0;
        }
    }
    if (parser != nullptr) parser->free(parser);
    if (tokens != nullptr) tokens->free(tokens);
    if (lexer != nullptr) lexer->free(lexer);
    input->close(input);
    return status;
}
