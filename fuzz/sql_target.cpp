// SQL: one statement after another until the end of the input, as a host
// parsing a script does, each statement's tree walked to every node's
// token and text.
#include <vector>

#include "OracleSQLLexer.h"
#include "OracleSQLParser.h"
#include "fuzz_target.h"

namespace {

// What the walk read, kept so that the reads are made.
volatile std::size_t seen;

// Reads what a host reads of every node; iterative, so that only the
// parser's own nesting limits the depth.
void walk(pANTLR3_BASE_TREE root)
{
    std::size_t sum = 0;
    std::vector<pANTLR3_BASE_TREE> pending{root};
    while (!pending.empty()) {
        pANTLR3_BASE_TREE t = pending.back();
        pending.pop_back();
        if (!t->isNilNode(t)) {
            pANTLR3_COMMON_TOKEN token = t->getToken(t);
            if (token != nullptr) sum += token->getLine(token) + token->user1 + token->user2;
            pANTLR3_STRING text = t->getText(t);
            if (text != nullptr && text->chars != nullptr && text->len > 0) sum += text->chars[text->len - 1];
        }
        ANTLR3_UINT32 count = t->getChildCount(t);
        for (ANTLR3_UINT32 i = count; i > 0; i--) {
            pending.push_back(static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i - 1)));
        }
    }
    seen = sum;
}

}  // namespace

void vostrelFuzzParse(const std::uint8_t *data, std::size_t size, bool upperCaseLookahead)
{
    if (size > kFuzzMaxInput) return;
    pANTLR3_INPUT_STREAM input =
        antlr3StringStreamNew(const_cast<pANTLR3_UINT8>(data), ANTLR3_ENC_8BIT, static_cast<ANTLR3_UINT32>(size),
                              reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("fuzz")));
    if (input == nullptr) return;
    if (upperCaseLookahead) input->setUcaseLA(input, ANTLR3_TRUE);
    pOracleSQLLexer lexer = OracleSQLLexerNew(input);
    pANTLR3_COMMON_TOKEN_STREAM tokens =
        lexer != nullptr ? antlr3CommonTokenStreamSourceNew(ANTLR3_SIZE_HINT, TOKENSOURCE(lexer)) : nullptr;
    pOracleSQLParser parser = tokens != nullptr ? OracleSQLParserNew(tokens) : nullptr;
    if (parser != nullptr) {
        pANTLR3_INT_STREAM is = tokens->tstream->istream;
        // Statement after statement, as long as each one moves on.
        while (is->_LA(is, 1) != ANTLR3_TOKEN_EOF) {
            ANTLR3_MARKER before = is->index(is);
            OracleSQLParser_sql_statement_return result = parser->sql_statement(parser);
            if (result.tree != nullptr) walk(result.tree);
            if (is->index(is) == before) break;
        }
        parser->free(parser);
    }
    if (tokens != nullptr) tokens->free(tokens);
    if (lexer != nullptr) lexer->free(lexer);
    input->close(input);
}

VOSTREL_FUZZ_ENTRY
