// Vostrel [file]: parses one PL/SQL source file and lists its syntax tree
// in the file "output".
//
// Exit status: 0 after a clean parse, 1 when the tool cannot run (out of
// memory included), 2 when the parse counted errors (no "output" is written
// then).

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"
#include "listing.h"

namespace {

// Under an address-space cap (ulimit -v) the parse runs on a thread whose
// stack is mapped whole before the input is read: the main thread's stack
// grows on demand, and may find no address space left once the heap has
// taken it, which ends the process on a signal. This is the stack the
// nesting limit is sized for, in the sanitizer build too. Without a cap
// the main thread parses: starting a thread costs a sixth of the tool's
// start-up.
constexpr std::size_t kParseStack = std::size_t{8} << 20;

const char kOutOfMemory[] = "Vostrel: out of memory\n";

// "output" could not be written in full: the listing there is cut short.
int writeFailed(int error)
{
    std::fprintf(stderr, "Cannot write file output: %s\n", std::strerror(error));
    return 1;
}

int listTree(pANTLR3_BASE_TREE tree)
{
    outputFile = std::freopen("output", "w", stdout);
    if (outputFile == nullptr) {
        // Reopening closed standard output, so the message goes to
        // standard error where the user can see it.
        std::fprintf(stderr, "Cannot open file.\n");
        return 1;
    }
    treeDepth = 0;
    errno = 0;
    if ((tree != nullptr && !printTree(tree)) || std::fflush(outputFile) != 0) {
        int error = errno != 0 ? errno : EIO;
        std::fclose(outputFile);
        return writeFailed(error);
    }
    // Closing is where some file systems report a write that failed.
    if (std::fclose(outputFile) != 0) {
        return writeFailed(errno != 0 ? errno : EIO);
    }
    return 0;
}

int parseFile(const char *path)
{
    // The runtime opens a directory as if it were a file and lexes a buffer
    // it never filled, so only a regular file (or a link to one) is read.
    struct stat info;
    bool readable = stat(path, &info) == 0 && S_ISREG(info.st_mode);
    // The runtime holds an input's size in 32 bits: a larger file would be
    // read cut short, silently.
    if (readable && static_cast<std::uintmax_t>(info.st_size) > UINT32_MAX) {
        std::fprintf(stderr, "Unable to read file %s: it is larger than %u bytes\n", path, UINT32_MAX);
        return 1;
    }
    pANTLR3_INPUT_STREAM input =
        readable ? antlr3FileStreamNew(reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>(path)), ANTLR3_ENC_8BIT)
                 : nullptr;
    if (input == nullptr) {
        std::fprintf(stderr, "Unable to open file %s\n", path);
        return 1;
    }
    pOraclePLSQLLexer lexer = OraclePLSQLLexerNew(input);
    if (lexer == nullptr) {
        std::fprintf(stderr, "Unable to create the lexer due to malloc() failure1\n");
        return 1;
    }
    pANTLR3_COMMON_TOKEN_STREAM tokens = antlr3CommonTokenStreamSourceNew(1025, TOKENSOURCE(lexer));
    if (tokens == nullptr) {
        std::fprintf(stderr, "Out of memory trying to allocate token stream\n");
        return 1;
    }
    pOraclePLSQLParser parser = OraclePLSQLParserNew(tokens);
    if (parser == nullptr) {
        std::fprintf(stderr, "Out of memory trying to allocate parser\n");
        return 1;
    }

    OraclePLSQLParser_compilation_unit_return result = parser->compilation_unit(parser);

    int status = 0;
    ANTLR3_UINT32 errors = parser->pParser->rec->state->errorCount;
    if (errors > 0) {
        std::fprintf(stderr, "The parser returned %d errors, tree walking aborted.\n", static_cast<int>(errors));
        status = 2;
    } else {
        status = listTree(result.tree);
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
}

struct Run {
    const char *path;
    int status;
};

void *runParse(void *argument)
{
    Run *run = static_cast<Run *>(argument);
    try {
        run->status = parseFile(run->path);
    } catch (const std::bad_alloc &) {
        std::fputs(kOutOfMemory, stderr);
        run->status = 1;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char *argv[])
{
    Run run{(argc >= 2 && argv[1] != nullptr) ? argv[1] : "./input", 1};

    // An "output" that is a pipe whose reader has gone fails to be written
    // as a full disk does, with its reason, rather than ending the tool on
    // a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // printf to an unbuffered stream formats into a buffer of 8 KB on the
    // stack: under a small stack limit (ulimit -s) the reports would not
    // fit in what the nesting limit's stack floor keeps in reserve. Every
    // message ends its line, and so is written at once.
    static char errorBuffer[BUFSIZ];
    std::setvbuf(stderr, errorBuffer, _IOLBF, sizeof errorBuffer);

    struct rlimit addressSpace;
    if (getrlimit(RLIMIT_AS, &addressSpace) != 0 || addressSpace.rlim_cur == RLIM_INFINITY) {
        runParse(&run);
        return run.status;
    }
    // The parse thread takes its memory from the main heap, as the process
    // would without it, rather than from an arena reserved for the thread.
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t attributes;
    pthread_t parse;
    if (pthread_attr_init(&attributes) != 0 || pthread_attr_setstacksize(&attributes, kParseStack) != 0 ||
        pthread_create(&parse, &attributes, runParse, &run) != 0) {
        // No room for the stack: the process is out of memory.
        std::fputs(kOutOfMemory, stderr);
        return 1;
    }
    pthread_attr_destroy(&attributes);
    pthread_join(parse, nullptr);
    return run.status;
}
