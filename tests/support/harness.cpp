#include "harness.h"

#include <cstdio>
#include <stdexcept>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"

namespace vostrel {
namespace {

struct Frontend {
    pANTLR3_INPUT_STREAM input = nullptr;
    pOraclePLSQLLexer lexer = nullptr;
    pANTLR3_COMMON_TOKEN_STREAM tokens = nullptr;

    explicit Frontend(const std::string &text)
    {
        input = antlr3StringStreamNew(
            reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(text.data())), ANTLR3_ENC_8BIT,
            static_cast<ANTLR3_UINT32>(text.size()), reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("test")));
        if (input == nullptr) throw std::runtime_error("no input stream");
        lexer = OraclePLSQLLexerNew(input);
        if (lexer == nullptr) throw std::runtime_error("no lexer");
        tokens = antlr3CommonTokenStreamSourceNew(1025, TOKENSOURCE(lexer));
        if (tokens == nullptr) throw std::runtime_error("no token stream");
    }
    ~Frontend()
    {
        if (tokens) tokens->free(tokens);
        if (lexer) lexer->free(lexer);
        if (input) input->close(input);
    }
    Frontend(const Frontend &) = delete;
    Frontend &operator=(const Frontend &) = delete;

    std::vector<Token> allTokens()
    {
        std::vector<Token> out;
        pANTLR3_VECTOR v = tokens->getTokens(tokens);
        for (ANTLR3_UINT32 i = 0; v != nullptr && i < v->size(v); i++) {
            auto *t = static_cast<pANTLR3_COMMON_TOKEN>(v->get(v, i));
            if (t->getType(t) == ANTLR3_TOKEN_EOF) continue;
            pANTLR3_STRING s = t->getText(t);
            out.push_back(Token{t->getType(t),
                                s && s->chars ? std::string(reinterpret_cast<char *>(s->chars), s->len) : "",
                                t->getChannel(t), t->getLine(t), t->user1, t->user2});
        }
        return out;
    }
};

void listInto(std::string &out, pANTLR3_BASE_TREE t, int depth)
{
    ANTLR3_UINT32 count = t->children == nullptr ? 0 : t->getChildCount(t);
    auto node = [&](int d) {
        if (t->isNilNode(t)) return;
        pANTLR3_COMMON_TOKEN tok = t->getToken(t);
        pANTLR3_STRING s = tok ? tok->getText(tok) : nullptr;
        out += std::to_string(tok ? tok->getLine(tok) : 0) + "\t" + std::to_string(d) + "\t" +
               (s && s->chars ? reinterpret_cast<char *>(s->chars) : "") + "\n";
    };
    if (count == 0) {
        node(depth);
        return;
    }
    node(depth + 1);
    for (ANTLR3_UINT32 i = 0; i < count; i++) {
        listInto(out, static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i)), depth + 1);
    }
}

// Counts the marks a parse sets on its token stream: one per speculative
// attempt or table-driven prediction, the measure of the work it did.
thread_local std::uint64_t *markCounter = nullptr;
thread_local ANTLR3_MARKER (*runtimeMark)(pANTLR3_INT_STREAM) = nullptr;

ANTLR3_MARKER countingMark(pANTLR3_INT_STREAM is)
{
    if (markCounter != nullptr) ++*markCounter;
    return runtimeMark(is);
}

}  // namespace

LexResult lex(const std::string &text)
{
    Frontend f(text);
    f.tokens->tstream->_LT(f.tokens->tstream, 1);  // pulls every token
    LexResult r;
    r.tokens = f.allTokens();
    r.errors = f.lexer->pLexer->rec->state->errorCount;
    return r;
}

std::string listTree(void *tree)
{
    std::string out;
    if (tree != nullptr) listInto(out, static_cast<pANTLR3_BASE_TREE>(tree), 0);
    return out;
}

ParseResult parse(const std::string &text)
{
    Frontend f(text);
    pOraclePLSQLParser parser = OraclePLSQLParserNew(f.tokens);
    if (parser == nullptr) throw std::runtime_error("no parser");
    ParseResult out;
    out.marks = 0;
    pANTLR3_INT_STREAM is = f.tokens->tstream->istream;
    runtimeMark = is->mark;
    markCounter = &out.marks;
    is->mark = countingMark;
    OraclePLSQLParser_compilation_unit_return r = parser->compilation_unit(parser);
    markCounter = nullptr;
    out.errors = parser->pParser->rec->state->errorCount;
    if (out.errors == 0) out.listing = listTree(r.tree);
    out.tokens = f.allTokens();
    parser->free(parser);
    return out;
}

}  // namespace vostrel
