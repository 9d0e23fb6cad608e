// sql_tree <file>: parses the SQL statements in <file> one after another.
// For each it prints a heading, the errors reported in it (of syntax
// errors the first 100, then how many more) and, when it parsed without a
// syntax error, its syntax tree, one node per line as
// "line<TAB>depth<TAB>text"; then the number of statements and errors.
// Each statement is parsed as if it stood alone, up to its first ';', and
// the next one after that ';', whatever the parser's recovery did. Exit
// status: 0 when no error was reported, 2 when one was, 1 when it cannot
// run.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <OracleSQLLexer.h>
#include <OracleSQLParser.h>

namespace {

// A lexical error report and the place in the input it concerns.
struct LexicalReport {
    ANTLR3_MARKER at;
    std::string text;
};

// The runtime counts a line's characters from 0, but the first line's
// from -1.
std::string where(ANTLR3_UINT32 line, ANTLR3_INT32 position)
{
    return "line " + std::to_string(line) + ", column " + std::to_string(position + (line == 1 ? 2 : 1));
}

// A recognizer calls its displayRecognitionError for each error it counts;
// these two replace the ones that write to standard error. The error's
// record is the recognizer state's exception; the list that keeps the
// short report is where the host put the state's user pointer.
void keepLexicalError(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *)
{
    pANTLR3_EXCEPTION ex = recognizer->state->exception;
    std::string text = where(ex->line, ex->charPositionInLine) + ": lexical error at ";
    if (ex->c == ANTLR3_CHARSTREAM_EOF) {
        text += "the end of the input";  // an unclosed string or comment
    } else if (ex->c >= 0x20 && ex->c < 0x7f) {
        text += std::string("'") + static_cast<char>(ex->c) + "'";
    } else {
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(ex->c));
        text += byte;
    }
    static_cast<std::vector<LexicalReport> *>(recognizer->state->userp)->push_back({ex->index, text});
}

// A syntax error as the parser reported it. Its text is made after the
// statement's parse: a report may come where the stack is nearly full
// (the nesting limit's error), and making text there, with the first
// calls of library functions that need binding, could overflow it.
struct SyntaxReport {
    ANTLR3_UINT32 line;          // for an error at the end of the input
    pANTLR3_COMMON_TOKEN token;  // null at the end of the input
};

// A statement's syntax errors: the first kShown as reported, the rest
// only counted. The room for them is kept before the parse, so that the
// display never allocates: growing the list there could call the
// allocator, and library functions not bound yet, at the stack's floor.
struct SyntaxReports {
    static constexpr std::size_t kShown = 100;
    std::vector<SyntaxReport> kept;
    std::size_t count = 0;
};

void keepSyntaxError(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *)
{
    auto *reports = static_cast<SyntaxReports *>(recognizer->state->userp);
    if (reports->kept.size() < SyntaxReports::kShown) {
        pANTLR3_EXCEPTION ex = recognizer->state->exception;
        auto token = static_cast<pANTLR3_COMMON_TOKEN>(ex->token);
        if (token != nullptr && token->getType(token) == ANTLR3_TOKEN_EOF) token = nullptr;
        reports->kept.push_back({ex->line, token});
    }
    reports->count++;
}

// The token's own place (a missing token is made up where it is
// missing). Tokens, made-up ones too, live as long as the parser.
std::string syntaxErrorText(const SyntaxReport &report)
{
    pANTLR3_COMMON_TOKEN token = report.token;
    if (token == nullptr) return "line " + std::to_string(report.line) + ": syntax error at the end of the input";
    return where(token->getLine(token), token->getCharPositionInLine(token)) + ": syntax error at '" +
           reinterpret_cast<const char *>(token->getText(token)->chars) + "'";
}

// A node's depth is the number of its ancestors, plus one when it has
// children; a nil root (a list of several parts) prints no line. The walk
// keeps its own stack: a chain of set operators nests to the right, so a
// long one makes a tree as deep as it is long.
void printTree(pANTLR3_BASE_TREE root)
{
    std::vector<std::pair<pANTLR3_BASE_TREE, int>> pending{{root, 0}};
    while (!pending.empty()) {
        auto [t, depth] = pending.back();
        pending.pop_back();
        ANTLR3_UINT32 count = t->getChildCount(t);
        if (!t->isNilNode(t)) {
            pANTLR3_COMMON_TOKEN token = t->getToken(t);
            pANTLR3_STRING text = t->getText(t);
            std::printf("%u\t%d\t%s\n", token != nullptr ? token->getLine(token) : 0u,
                        count > 0 ? depth + 1 : depth, text != nullptr ? reinterpret_cast<char *>(text->chars) : "");
        }
        for (ANTLR3_UINT32 i = count; i > 0; i--) {
            pending.emplace_back(static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i - 1)), depth + 1);
        }
    }
}

// The parser reads to the end of its token stream: its look-ahead and its
// recovery from an error may read past a statement's ';' into the next
// statement. While it parses one statement the stream ends after that
// ';' (the runtime's token stream ends at its vector's count, and its
// look-ahead at the stream's cached size).
void endStreamAt(pANTLR3_COMMON_TOKEN_STREAM tokens, ANTLR3_UINT32 end)
{
    tokens->tokens->count = end;
    tokens->tstream->istream->cachedSize = end;
}

// Statement after statement up to the end of the input; returns the exit
// status.
int parseScript(pOracleSQLLexer lexer, pANTLR3_COMMON_TOKEN_STREAM tokens, pOracleSQLParser parser)
{
    std::vector<LexicalReport> lexical;
    SyntaxReports syntax;
    syntax.kept.reserve(SyntaxReports::kShown);
    lexer->pLexer->rec->displayRecognitionError = keepLexicalError;
    lexer->pLexer->rec->state->userp = &lexical;
    parser->pParser->rec->displayRecognitionError = keepSyntaxError;
    parser->pParser->rec->state->userp = &syntax;
    pANTLR3_RECOGNIZER_SHARED_STATE state = parser->pParser->rec->state;

    // The token stream lexes the whole input at the first look-ahead, so
    // every lexical report is in before the first statement is parsed;
    // each is printed with the statement it lies in.
    pANTLR3_TOKEN_STREAM ts = tokens->tstream;
    pANTLR3_INT_STREAM is = ts->istream;
    is->_LA(is, 1);
    ANTLR3_UINT32 size = tokens->tokens->count;

    std::size_t lexicalShown = 0;
    int statements = 0;
    ANTLR3_UINT32 syntaxErrors = 0;
    while (is->_LA(is, 1) != ANTLR3_TOKEN_EOF) {
        pANTLR3_COMMON_TOKEN firstToken = ts->_LT(ts, 1);
        std::printf("statement %d, line %u\n", ++statements, firstToken->getLine(firstToken));
        // The statement ends at the first ';' from its first token on (at
        // the end of the input when there is none).
        ANTLR3_UINT32 semi = static_cast<ANTLR3_UINT32>(is->index(is));
        while (semi < size && ts->get(ts, semi)->getType(ts->get(ts, semi)) != SEMI) semi++;

        // A fresh start: no recovery in progress, an error count of this
        // statement's own, and a memo of speculation that holds nothing of
        // the statements before.
        parser->reset(parser);
        syntax.kept.clear();
        syntax.count = 0;
        endStreamAt(tokens, semi < size ? semi + 1 : size);
        OracleSQLParser_sql_statement_return result = parser->sql_statement(parser);
        endStreamAt(tokens, size);
        ANTLR3_UINT32 errors = state->errorCount;

        // Wherever the parser stopped, on to the token after the ';':
        // consuming the ';' steps over the whitespace and comments after it.
        is->seek(is, semi);
        if (semi < size) is->consume(is);
        // The exceptions of the statement's errors are no longer needed: a
        // long script need not keep them to the end.
        if (state->exception != nullptr) state->exception->freeEx(state->exception);
        state->exception = nullptr;

        // The statement's bad characters are those up to its ';' (all that
        // are left for the last statement).
        ANTLR3_MARKER end = semi < size ? ts->get(ts, semi)->getStopIndex(ts->get(ts, semi))
                                        : std::numeric_limits<ANTLR3_MARKER>::max();
        for (; lexicalShown < lexical.size() && lexical[lexicalShown].at <= end; lexicalShown++) {
            std::printf("%s\n", lexical[lexicalShown].text.c_str());
        }
        for (const SyntaxReport &report : syntax.kept) std::printf("%s\n", syntaxErrorText(report).c_str());
        if (syntax.count > syntax.kept.size()) {
            std::printf("%zu further syntax errors are counted but not shown\n", syntax.count - syntax.kept.size());
        }
        syntaxErrors += errors;
        if (errors == 0 && result.tree != nullptr) printTree(result.tree);
    }
    // Bad characters after the last statement's ';', or in an input with no
    // statement.
    for (; lexicalShown < lexical.size(); lexicalShown++) std::printf("%s\n", lexical[lexicalShown].text.c_str());

    ANTLR3_UINT32 lexicalErrors = lexer->pLexer->rec->state->errorCount;
    std::printf("statements: %d; errors: %u lexical, %u syntax\n", statements, lexicalErrors, syntaxErrors);
    return lexicalErrors + syntaxErrors > 0 ? 2 : 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    // printf to an unbuffered stream formats into a buffer of 8 KB on the
    // stack, more than the least stacks leave. Every message ends its line,
    // and so is written at once.
    static char errorBuffer[BUFSIZ];
    std::setvbuf(stderr, errorBuffer, _IOLBF, sizeof errorBuffer);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sql_tree <file>\n");
        return 1;
    }
    // The runtime would take a directory for a file of garbage, and holds
    // an input's size in 32 bits: a larger file would be read cut short.
    struct stat info;
    pANTLR3_INPUT_STREAM input = nullptr;
    if (stat(argv[1], &info) == 0 && S_ISREG(info.st_mode)) {
        if (static_cast<std::uintmax_t>(info.st_size) > UINT32_MAX) {
            std::fprintf(stderr, "Unable to read file %s: it is larger than %u bytes\n", argv[1], UINT32_MAX);
            return 1;
        }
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
        status = parseScript(lexer, tokens, parser);
    }
    // The trees go with the parser, the tokens with the token stream and
    // the lexer, their texts with the input.
    if (parser != nullptr) parser->free(parser);
    if (tokens != nullptr) tokens->free(tokens);
    if (lexer != nullptr) lexer->free(lexer);
    input->close(input);
    return status;
}
