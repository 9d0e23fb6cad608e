// Shared parts of the benchmark: the random numbers its scripts are made
// from, what one measured run reports, and a run of a front end.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <antlr3.h>

namespace bench {

// A small generator of its own: the standard distributions are free to
// differ between libraries, and the scripts must not.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return static_cast<std::uint32_t>(s_ >> 11);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N>
    const T &pick(const T (&a)[N]) { return a[below(static_cast<int>(N))]; }

private:
    std::uint64_t s_;
};

struct Result {
    std::size_t bytes = 0;
    double seconds = 0;
    std::uint64_t tokens = 0;        // every token but the end of input
    std::uint64_t defaultTokens = 0; // those on the default channel
    long baseKb = 0;
    long peakKb = 0;
    std::uint64_t nilNodes = 0;      // empty roots the rules made
    std::uint64_t specNilNodes = 0;  // of those, while speculating
};

// One front end under test: its generated script and a measured run of
// "lex" or "parse" over it (with count, the empty roots are counted too).
struct FrontEnd {
    const char *name;
    std::string (*script)(std::size_t bytes);
    Result (*run)(const std::string &mode, const std::string &text, bool count);
};

extern const FrontEnd kPlsql;
extern const FrontEnd kSql;

[[noreturn]] void die(const char *what);
long peakKb();

// Every rule makes an empty root on entry and the runtime keeps every node
// until the parser goes: counting them shows how much of the memory
// speculation costs.
void countNilNodes(Result *r, pANTLR3_BASE_RECOGNIZER rec, pANTLR3_BASE_TREE_ADAPTOR adaptor);
void countTokens(pANTLR3_COMMON_TOKEN_STREAM ts, Result &r);

// Lexes or parses `text` with the front end of Traits:
//   Lexer, Parser, newLexer(input), newParser(tokens), and
//   parseAll(parser, tokens): the start rule over the whole input.
template <class Traits>
Result runFrontEnd(const std::string &mode, const std::string &source, bool count)
{
    std::string text = source;
    Result r;
    r.bytes = text.size();
    r.baseKb = peakKb();

    auto start = std::chrono::steady_clock::now();
    pANTLR3_INPUT_STREAM input = antlr3StringStreamNew(
        reinterpret_cast<pANTLR3_UINT8>(&text[0]), ANTLR3_ENC_8BIT, static_cast<ANTLR3_UINT32>(text.size()),
        reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("bench")));
    if (input == nullptr) die("no input stream");
    auto lexer = Traits::newLexer(input);
    if (lexer == nullptr) die("no lexer");
    pANTLR3_COMMON_TOKEN_STREAM tokens = antlr3CommonTokenStreamSourceNew(1025, lexer->pLexer->rec->state->tokSource);
    if (tokens == nullptr) die("no token stream");
    decltype(Traits::newParser(tokens)) parser = nullptr;
    ANTLR3_UINT32 errors = 0;
    if (mode == "lex") {
        tokens->tstream->_LT(tokens->tstream, 1);  // fills the whole buffer
        errors = lexer->pLexer->rec->state->errorCount;
    } else {
        parser = Traits::newParser(tokens);
        if (parser == nullptr) die("no parser");
        if (count) countNilNodes(&r, parser->pParser->rec, parser->adaptor);
        Traits::parseAll(parser, tokens);
        errors = parser->pParser->rec->state->errorCount + lexer->pLexer->rec->state->errorCount;
    }
    pANTLR3_INT_STREAM is = tokens->tstream->istream;
    bool whole = mode == "lex" || is->_LA(is, 1) == ANTLR3_TOKEN_EOF;
    auto stop = std::chrono::steady_clock::now();
    r.seconds = std::chrono::duration<double>(stop - start).count();
    r.peakKb = peakKb();
    if (errors != 0) {
        std::fprintf(stderr, "vostrel_bench: %s of the generated script counted %u errors\n", mode.c_str(),
                     static_cast<unsigned>(errors));
        std::exit(2);
    }
    if (!whole) {
        std::fprintf(stderr, "vostrel_bench: the parse stopped before the end of the generated script\n");
        std::exit(2);
    }
    countTokens(tokens, r);
    if (parser != nullptr) parser->free(parser);
    tokens->free(tokens);
    lexer->free(lexer);
    input->close(input);
    return r;
}

}  // namespace bench
