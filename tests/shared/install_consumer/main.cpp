// Parses a PL/SQL block and an SQL statement through the installed
// headers and libraries; prints each parse's error count and root text.
#include <cstdio>
#include <cstring>

#include <OraclePLSQLLexer.h>
#include <OraclePLSQLParser.h>
#include <OracleSQLLexer.h>
#include <OracleSQLParser.h>

namespace {

// Wraps a NUL-terminated string in an 8-bit string stream named "text"; the casts drop const
// because the runtime takes non-const byte pointers.
pANTLR3_INPUT_STREAM input(const char *text)
{
    return antlr3StringStreamNew(reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(text)), ANTLR3_ENC_8BIT,
                                 static_cast<ANTLR3_UINT32>(std::strlen(text)),
                                 reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("text")));
}

// Gives "-" when the parse built no tree.
const char *rootText(pANTLR3_BASE_TREE tree)
{
    if (tree == nullptr) return "-";
    // A nil root with children only groups them, so the first child's text is shown instead.
    pANTLR3_BASE_TREE first = tree->isNilNode(tree) && tree->getChildCount(tree) > 0
                                  ? static_cast<pANTLR3_BASE_TREE>(tree->getChild(tree, 0))
                                  : tree;
    return reinterpret_cast<const char *>(first->getText(first)->chars);
}

// Returns 0 only when the parser counted no syntax errors.
int plsql()
{
    pANTLR3_INPUT_STREAM in = input("BEGIN NULL; END;");
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(in);
    pANTLR3_COMMON_TOKEN_STREAM tokens = antlr3CommonTokenStreamSourceNew(ANTLR3_SIZE_HINT, TOKENSOURCE(lexer));
    pOraclePLSQLParser parser = OraclePLSQLParserNew(tokens);
    OraclePLSQLParser_compilation_unit_return r = parser->compilation_unit(parser);
    // The count is read from the parser's recognizer state, so it must be taken before the parser
    // is freed.
    ANTLR3_UINT32 errors = parser->pParser->rec->state->errorCount;
    std::printf("plsql %u %s\n", errors, rootText(r.tree));
    // Objects are released in reverse order of creation, each having been built on the one before.
    parser->free(parser);
    tokens->free(tokens);
    lexer->free(lexer);
    in->close(in);
    return errors == 0 ? 0 : 1;
}

int sql()
{
    pANTLR3_INPUT_STREAM in = input("SELECT A FROM T;");
    pOracleSQLLexer lexer = OracleSQLLexerNew(in);
    pANTLR3_COMMON_TOKEN_STREAM tokens = antlr3CommonTokenStreamSourceNew(ANTLR3_SIZE_HINT, TOKENSOURCE(lexer));
    pOracleSQLParser parser = OracleSQLParserNew(tokens);
    OracleSQLParser_sql_statement_return r = parser->sql_statement(parser);
    ANTLR3_UINT32 errors = parser->pParser->rec->state->errorCount;
    // Also prints the name at index 282 of the SQL front end's token-name table.
    std::printf("sql %u %s %s\n", errors, rootText(r.tree), OracleSQLTokenNames[282]);
    parser->free(parser);
    tokens->free(tokens);
    lexer->free(lexer);
    in->close(in);
    return errors == 0 ? 0 : 1;
}

}  // namespace

// A bitwise OR, not ||, so both parses always run; the exit status is 1 if either had errors.
int main() { return plsql() | sql(); }
