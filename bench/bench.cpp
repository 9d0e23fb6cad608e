// vostrel_bench: times the lexer and the whole parse of a front end on a
// generated script (PL/SQL packages, or one SQL statement after another).
//
//   vostrel_bench [plsql|sql] lex   [MB]     pull every token, print one result line
//   vostrel_bench [plsql|sql] parse [MB]     parse the whole script
//   vostrel_bench [plsql|sql] count [MB]     parse, counting the empty roots the rules make
//   vostrel_bench [plsql|sql] gen   [MB]     write the script to standard output
//   vostrel_bench [plsql|sql] all   [MB] [N] every mode in a process of its own (peak
//                                            memory is per process), best of N runs,
//                                            and also at half the size
//   vostrel_bench tool    [MB] [N]           the tool on the PL/SQL script, listing
//                                            included, best of N runs
//   vostrel_bench startup [N]                the tool on a 4-line file against an
//                                            empty program, median of N runs each
//
// The front end defaults to plsql, MB to 4. The script is the same for the
// same size on every run.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <fstream>
#include <cstring>
#include <vector>

#include "bench.h"

namespace bench {

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "vostrel_bench: %s\n", what);
    std::exit(1);
}

long peakKb()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

namespace {

Result *nodeCounts = nullptr;
pANTLR3_BASE_RECOGNIZER countedRecognizer = nullptr;
void *(*runtimeNilNode)(pANTLR3_BASE_TREE_ADAPTOR) = nullptr;

void *countingNilNode(pANTLR3_BASE_TREE_ADAPTOR adaptor)
{
    nodeCounts->nilNodes++;
    if (countedRecognizer->state->backtracking > 0) nodeCounts->specNilNodes++;
    return runtimeNilNode(adaptor);
}

}  // namespace

void countNilNodes(Result *r, pANTLR3_BASE_RECOGNIZER rec, pANTLR3_BASE_TREE_ADAPTOR adaptor)
{
    nodeCounts = r;
    countedRecognizer = rec;
    runtimeNilNode = adaptor->nilNode;
    adaptor->nilNode = countingNilNode;
}

void countTokens(pANTLR3_COMMON_TOKEN_STREAM ts, Result &r)
{
    pANTLR3_VECTOR v = ts->getTokens(ts);
    for (ANTLR3_UINT32 i = 0; v != nullptr && i < v->size(v); i++) {
        auto *t = static_cast<pANTLR3_COMMON_TOKEN>(v->get(v, i));
        if (t->getType(t) == ANTLR3_TOKEN_EOF) continue;
        r.tokens++;
        if (t->getChannel(t) == ANTLR3_TOKEN_DEFAULT_CHANNEL) r.defaultTokens++;
    }
}

namespace {

// One line a parent can read back.
void printResult(const std::string &mode, const Result &r)
{
    std::printf("%s %zu %.6f %" PRIu64 " %" PRIu64 " %ld %ld %" PRIu64 " %" PRIu64 "\n", mode.c_str(), r.bytes,
                r.seconds, r.tokens, r.defaultTokens, r.baseKb, r.peakKb, r.nilNodes, r.specNilNodes);
}

bool runChild(const char *self, const FrontEnd &fe, const std::string &mode, std::size_t bytes, Result &r)
{
    int fds[2];
    if (pipe(fds) != 0) die("pipe failed");
    pid_t pid = fork();
    if (pid < 0) die("fork failed");
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::string size = std::to_string(bytes) + "B";
        execl(self, self, fe.name, mode.c_str(), size.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    char m[16];
    return std::sscanf(out.c_str(), "%15s %zu %lf %" SCNu64 " %" SCNu64 " %ld %ld %" SCNu64 " %" SCNu64, m, &r.bytes,
                       &r.seconds, &r.tokens, &r.defaultTokens, &r.baseKb, &r.peakKb, &r.nilNodes,
                       &r.specNilNodes) == 9;
}

void printRow(const char *mode, const Result &r)
{
    double mb = static_cast<double>(r.bytes) / (1024.0 * 1024.0);
    double grown = static_cast<double>(r.peakKb - r.baseKb) * 1024.0;
    std::printf("%-6s %8.2f %9.3f %8.2f %12.0f %12.0f %9.1f %10.1f\n", mode, mb, r.seconds, mb / r.seconds,
                static_cast<double>(r.defaultTokens) / r.seconds, static_cast<double>(r.tokens) / r.seconds,
                static_cast<double>(r.peakKb) / 1024.0, grown / static_cast<double>(r.bytes));
}

// Sizes are megabytes, or bytes with a trailing B (used between processes).
std::size_t parseSize(const char *arg)
{
    char *end = nullptr;
    double v = std::strtod(arg, &end);
    if (end == arg || v <= 0) die("bad size");
    if (*end == 'B') return static_cast<std::size_t>(v);
    return static_cast<std::size_t>(v * 1024 * 1024);
}


// One run of a program in `dir`, its standard output and error thrown
// away: wall seconds and the child's peak resident size.
struct ChildRun {
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
};

ChildRun runProgram(const char *dir, const char *program, const char *arg)
{
    ChildRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) die("fork failed");
    if (pid == 0) {
        if (chdir(dir) != 0) _exit(127);
        if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(127);
        execl(program, program, arg, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage u;
    if (wait4(pid, &status, 0, &u) != pid) die("wait failed");
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKb = u.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A scratch directory for the tool's "output", removed at exit.
std::string scratch;

void removeScratch()
{
    if (scratch.empty()) return;
    std::remove((scratch + "/input").c_str());
    std::remove((scratch + "/output").c_str());
    rmdir(scratch.c_str());
}

const std::string &scratchDir()
{
    if (scratch.empty()) {
        char name[] = "/tmp/vostrel_bench.XXXXXX";
        if (mkdtemp(name) == nullptr) die("no scratch directory");
        scratch = name;
        std::atexit(removeScratch);
    }
    return scratch;
}

void writeInput(const std::string &text)
{
    std::ofstream out(scratchDir() + "/input", std::ios::binary);
    out << text;
    if (!out) die("cannot write the tool's input");
}

int toolMode(std::size_t bytes, int runs)
{
    std::string text = kPlsql.script(bytes);
    writeInput(text);
    ChildRun best;
    for (int i = 0; i < runs; i++) {
        ChildRun r = runProgram(scratchDir().c_str(), VOSTREL_TOOL, "input");
        if (r.status != 0) die("the tool failed on the generated script");
        if (i == 0 || r.seconds < best.seconds) best = r;
    }
    struct stat info;
    std::string listing = scratchDir() + "/output";
    long long listed = stat(listing.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
    double mb = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    std::printf("tool on the PL/SQL script, best of %d runs\n", runs);
    std::printf("%8s %9s %8s %9s %10s %12s\n", "MB", "seconds", "MB/s", "peak MB", "B/in byte", "listing MB");
    std::printf("%8.2f %9.3f %8.2f %9.1f %10.1f %12.2f\n", mb, best.seconds, mb / best.seconds,
                static_cast<double>(best.peakKb) / 1024.0,
                static_cast<double>(best.peakKb) * 1024.0 / static_cast<double>(text.size()),
                static_cast<double>(listed) / (1024.0 * 1024.0));
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int startupMode(int runs)
{
    writeInput("BEGIN\n  X := 1;\n  NULL;\nEND;\n");
    std::vector<double> tool, empty;
    // Interleaved, so that a change of load hits both alike.
    for (int i = 0; i < runs; i++) {
        ChildRun e = runProgram(scratchDir().c_str(), VOSTREL_EMPTY, "input");
        ChildRun t = runProgram(scratchDir().c_str(), VOSTREL_TOOL, "input");
        if (e.status != 0 || t.status != 0) die("the start-up runs failed");
        empty.push_back(e.seconds);
        tool.push_back(t.seconds);
    }
    double te = median(empty) * 1000.0, tt = median(tool) * 1000.0;
    std::printf("median of %d runs: empty program %.2f ms, tool on a 4-line file %.2f ms, %.2f ms more\n", runs, te,
                tt, tt - te);
    return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char *argv[])
{
    using namespace bench;
    int a = 1;
    const FrontEnd *fe = &kPlsql;
    if (a < argc && (std::strcmp(argv[a], "sql") == 0 || std::strcmp(argv[a], "plsql") == 0)) {
        fe = std::strcmp(argv[a], "sql") == 0 ? &kSql : &kPlsql;
        a++;
    }
    std::string mode = a < argc ? argv[a] : "all";
    if (mode == "startup") {
        int runs = a + 1 < argc ? std::atoi(argv[a + 1]) : 200;
        return startupMode(runs < 1 ? 1 : runs);
    }
    std::size_t bytes = parseSize(a + 1 < argc ? argv[a + 1] : "4");

    if (mode == "gen") {
        std::string text = fe->script(bytes);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (mode == "lex" || mode == "parse" || mode == "count") {
        // Counting slows the parse a little, so it has a run of its own.
        std::string text = fe->script(bytes);
        printResult(mode, fe->run(mode == "count" ? "parse" : mode, text, mode == "count"));
        return 0;
    }
    if (mode != "all" && mode != "tool")
        die("usage: vostrel_bench [plsql|sql] lex|parse|count|gen|all [MB] [runs] | tool [MB] [runs] | startup [runs]");

    int runs = a + 2 < argc ? std::atoi(argv[a + 2]) : 3;
    if (runs < 1) runs = 1;
    if (mode == "tool") return toolMode(bytes, runs);
    struct Case {
        const char *mode;
        std::size_t bytes;
        Result best;
    };
    std::vector<Case> cases = {{"lex", bytes / 2, {}}, {"lex", bytes, {}}, {"parse", bytes / 2, {}},
                               {"parse", bytes, {}}};
    Result counted;
    if (!runChild("/proc/self/exe", *fe, "count", bytes, counted)) die("the counting run failed");
    for (Case &c : cases) {
        for (int i = 0; i < runs; i++) {
            Result r;
            if (!runChild("/proc/self/exe", *fe, c.mode, c.bytes, r)) die("a measuring run failed");
            if (i == 0 || r.seconds < c.best.seconds) c.best = r;
        }
    }
    std::printf("%s front end, best of %d runs; memory is the peak resident size of the run's own process\n",
                fe->name, runs);
    std::printf("%-6s %8s %9s %8s %12s %12s %9s %10s\n", "mode", "MB", "seconds", "MB/s", "tokens/s",
                "all tok/s", "peak MB", "B/in byte");
    for (const Case &c : cases) printRow(c.mode, c.best);
    std::printf("tokens: %" PRIu64 " (%" PRIu64 " on the default channel) in %zu bytes\n", cases[3].best.tokens,
                cases[3].best.defaultTokens, cases[3].best.bytes);
    std::printf("empty roots made by rules: %" PRIu64 " (%.1f per default-channel token), %.0f%% while speculating\n",
                counted.nilNodes, static_cast<double>(counted.nilNodes) / static_cast<double>(counted.defaultTokens),
                100.0 * static_cast<double>(counted.specNilNodes) / static_cast<double>(counted.nilNodes));
    std::printf("time ratio at double size: lex %.2f, parse %.2f\n", cases[1].best.seconds / cases[0].best.seconds,
                cases[3].best.seconds / cases[2].best.seconds);
    return 0;
}
