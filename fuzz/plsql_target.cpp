// PL/SQL: the whole parse as the tool runs it, compilation_unit and then,
// when the parse was clean, the tool's listing (written to nowhere).
#include <cstdio>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"
#include "fuzz_target.h"
#include "listing.h"

void vostrelFuzzParse(const std::uint8_t *data, std::size_t size, bool upperCaseLookahead)
{
    if (size > kFuzzMaxInput) return;
    // The listing goes to standard output, as in the tool.
    static const bool listingDiscarded = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)listingDiscarded;

    pANTLR3_INPUT_STREAM input =
        antlr3StringStreamNew(const_cast<pANTLR3_UINT8>(data), ANTLR3_ENC_8BIT, static_cast<ANTLR3_UINT32>(size),
                              reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("fuzz")));
    if (input == nullptr) return;
    if (upperCaseLookahead) input->setUcaseLA(input, ANTLR3_TRUE);
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    pANTLR3_COMMON_TOKEN_STREAM tokens =
        lexer != nullptr ? antlr3CommonTokenStreamSourceNew(ANTLR3_SIZE_HINT, TOKENSOURCE(lexer)) : nullptr;
    pOraclePLSQLParser parser = tokens != nullptr ? OraclePLSQLParserNew(tokens) : nullptr;
    if (parser != nullptr) {
        OraclePLSQLParser_compilation_unit_return result = parser->compilation_unit(parser);
        if (parser->pParser->rec->state->errorCount == 0 && result.tree != nullptr) {
            treeDepth = 0;
            printTree(result.tree);
            std::fflush(stdout);
        }
        parser->free(parser);
    }
    if (tokens != nullptr) tokens->free(tokens);
    if (lexer != nullptr) lexer->free(lexer);
    input->close(input);
}

VOSTREL_FUZZ_ENTRY
