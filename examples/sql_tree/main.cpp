// sql_tree <file>: parses the SQL statements in <file> one after another.
// For each it prints a heading, the errors reported in it and, when it
// parsed without a syntax error, its syntax tree, one node per line as
// "line<TAB>depth<TAB>text"; then the number of statements and errors.
// A statement in error ends at its ';': the next one is parsed whatever
// the parser's recovery skipped. Exit status: 0 when no error was
// reported, 2 when one was, 1 when it cannot run.
#include <sys/stat.h>

#include <algorithm>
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

// A syntax error report and the index of the token the parser stood at
// when it made it.
struct SyntaxReport {
    ANTLR3_MARKER at;
    std::string text;
};

// A token as the lexer made it: its type and the marks the parser sets.
struct Lexed {
    ANTLR3_UINT32 type;
    ANTLR3_UINT32 user1;
    ANTLR3_UINT32 user2;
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

void keepSyntaxError(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *)
{
    pANTLR3_EXCEPTION ex = recognizer->state->exception;
    auto token = static_cast<pANTLR3_COMMON_TOKEN>(ex->token);
    std::string text;
    if (token == nullptr || token->getType(token) == ANTLR3_TOKEN_EOF) {
        text = "line " + std::to_string(ex->line) + ": syntax error at the end of the input";
    } else {
        // The token's own place (a missing token is made up where it is
        // missing).
        text = where(token->getLine(token), token->getCharPositionInLine(token)) + ": syntax error at '" +
               reinterpret_cast<const char *>(token->getText(token)->chars) + "'";
    }
    // The index of the token the parser stands at: the runtime's parser is
    // the recognizer's super structure.
    pANTLR3_INT_STREAM tokens = static_cast<pANTLR3_PARSER>(recognizer->super)->tstream->istream;
    static_cast<std::vector<SyntaxReport> *>(recognizer->state->userp)->push_back({tokens->index(tokens), text});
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

// The runtime's recovery from an error skips to a token that may follow a
// rule in progress. In sql_statement itself, the rule this host calls,
// only the end of the input may: a statement it cannot begin (CREATE ...)
// or a malformed clause after a query would skip the rest of the script,
// to be read again statement after statement. With ';' in the set the
// skip stops at the end of the statement.
pANTLR3_BITSET (*runtimeRecoverySet)(pANTLR3_BASE_RECOGNIZER);

pANTLR3_BITSET recoverToSemicolon(pANTLR3_BASE_RECOGNIZER recognizer)
{
    pANTLR3_BITSET set = runtimeRecoverySet(recognizer);
    if (set != nullptr) set->add(set, SEMI);
    return set;
}

// After a statement with syntax errors: goes on just past the first ';' at
// or after the statement's first token (at the end of the input when
// there is none), wherever the parser stopped. It may stop at that ';' or
// past it: a statement that begins with a name is read as MERGE, and the
// recovery from its errors reads on through the next statement (COMMIT;).
// Returns the index of the ';' (of the end of the input when none).
ANTLR3_MARKER goOnAfterError(pOracleSQLParser parser, pANTLR3_TOKEN_STREAM ts, ANTLR3_MARKER first,
                             const std::vector<Lexed> &lexed)
{
    pANTLR3_INT_STREAM is = ts->istream;
    ANTLR3_MARKER count = static_cast<ANTLR3_MARKER>(lexed.size());
    ANTLR3_MARKER semi = first;
    while (semi < count && lexed[semi].type != SEMI) semi++;

    // The tokens read past the ';' were parsed as part of this statement,
    // which marks names and retypes the words it takes as keywords: they
    // are put back as the lexer made them before they are parsed again.
    ANTLR3_MARKER stop = is->index(is);
    for (ANTLR3_MARKER i = semi + 1; i < stop && i < count; i++) {
        pANTLR3_COMMON_TOKEN token = ts->get(ts, static_cast<ANTLR3_UINT32>(i));
        token->setType(token, lexed[i].type);
        token->user1 = lexed[i].user1;
        token->user2 = lexed[i].user2;
    }
    // Consuming the ';' steps over the whitespace and comments after it.
    is->seek(is, semi);
    if (semi < count) is->consume(is);

    // The recovery's state would keep the next statement's first error
    // from being reported. The exceptions of this statement's errors are
    // no longer needed: a long script need not keep them to the end.
    pANTLR3_RECOGNIZER_SHARED_STATE state = parser->pParser->rec->state;
    state->errorRecovery = ANTLR3_FALSE;
    state->lastErrorIndex = -1;
    if (state->exception != nullptr) state->exception->freeEx(state->exception);
    state->exception = nullptr;
    return semi;
}

// Statement after statement up to the end of the input; returns the exit
// status.
int parseScript(pOracleSQLLexer lexer, pANTLR3_COMMON_TOKEN_STREAM tokens, pOracleSQLParser parser)
{
    std::vector<LexicalReport> lexical;
    std::vector<SyntaxReport> syntax;
    lexer->pLexer->rec->displayRecognitionError = keepLexicalError;
    lexer->pLexer->rec->state->userp = &lexical;
    parser->pParser->rec->displayRecognitionError = keepSyntaxError;
    parser->pParser->rec->state->userp = &syntax;
    runtimeRecoverySet = parser->pParser->rec->computeErrorRecoverySet;
    parser->pParser->rec->computeErrorRecoverySet = recoverToSemicolon;

    // The token stream lexes the whole input at the first look-ahead, so
    // every lexical report is in before the first statement is parsed;
    // each is printed with the first statement whose parse goes past it.
    pANTLR3_TOKEN_STREAM ts = tokens->tstream;
    pANTLR3_INT_STREAM is = ts->istream;
    is->_LA(is, 1);
    // Every token as the lexer made it, for those that a statement in
    // error reads past its ';'.
    std::vector<Lexed> lexed;
    for (ANTLR3_UINT32 i = 0; i < is->size(is); i++) {
        pANTLR3_COMMON_TOKEN token = ts->get(ts, i);
        lexed.push_back({token->getType(token), token->user1, token->user2});
    }

    std::size_t lexicalShown = 0;
    int statements = 0;
    ANTLR3_UINT32 syntaxErrors = 0;
    while (is->_LA(is, 1) != ANTLR3_TOKEN_EOF) {
        ANTLR3_MARKER first = is->index(is);
        pANTLR3_COMMON_TOKEN firstToken = ts->_LT(ts, 1);
        std::printf("statement %d, line %u\n", ++statements, firstToken->getLine(firstToken));
        syntax.clear();
        OracleSQLParser_sql_statement_return result = parser->sql_statement(parser);
        if (!syntax.empty()) {
            // What the parser reported past the ';' belongs to statements
            // parsed again from there.
            ANTLR3_MARKER semi = goOnAfterError(parser, ts, first, lexed);
            syntax.erase(std::remove_if(syntax.begin(), syntax.end(),
                                        [semi](const SyntaxReport &report) { return report.at > semi; }),
                         syntax.end());
        }

        // The end-of-input token has no place in the input.
        pANTLR3_COMMON_TOKEN next = ts->_LT(ts, 1);
        ANTLR3_MARKER end = next->getType(next) == ANTLR3_TOKEN_EOF ? std::numeric_limits<ANTLR3_MARKER>::max()
                                                                    : next->getStartIndex(next);
        for (; lexicalShown < lexical.size() && lexical[lexicalShown].at < end; lexicalShown++) {
            std::printf("%s\n", lexical[lexicalShown].text.c_str());
        }
        for (const SyntaxReport &report : syntax) std::printf("%s\n", report.text.c_str());
        syntaxErrors += static_cast<ANTLR3_UINT32>(syntax.size());
        if (syntax.empty() && result.tree != nullptr) printTree(result.tree);
    }
    // An input with no statement may still hold bad characters.
    for (; lexicalShown < lexical.size(); lexicalShown++) std::printf("%s\n", lexical[lexicalShown].text.c_str());

    // Lexical errors are counted by the lexer; syntax errors are those
    // reported, the parser's count holding those past a ';' too.
    ANTLR3_UINT32 lexicalErrors = lexer->pLexer->rec->state->errorCount;
    std::printf("statements: %d; errors: %u lexical, %u syntax\n", statements, lexicalErrors, syntaxErrors);
    return lexicalErrors + syntaxErrors > 0 ? 2 : 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sql_tree <file>\n");
        return 1;
    }
    // The runtime would take a directory for a file of garbage.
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
