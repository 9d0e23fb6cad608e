/*
 * Runs the built tool as a child process in a scratch directory and gathers its exit status, its
 * standard error and output, and the file named output. startTool forks, sends the child's streams
 * to .stderr and .stdout in that directory, applies the limits and execs the tool. finishTool
 * waits or polls, kills the child on timeout and reads the files back. runTool joins the two with
 * a wait that has no bound.
 */
#include "run_tool.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vostrel {

std::optional<std::string> readFile(const std::string &path)
{
    // A device (an "output" linked to /dev/full, say) has no contents to read.
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string scratchDir()
{
    std::string templ = (std::filesystem::temp_directory_path() / "vostrel-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so templ then holds the name of the directory
    // it created.
    if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return templ;
}

pid_t startTool(const std::string &dir, const std::vector<std::string> &args, const ToolLimits &limits)
{
    const std::string errPath = dir + "/.stderr";
    const std::string outPath = dir + "/.stdout";
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Any setup failure in the child ends it with status 127, which finishTool reports as an
        // ordinary exit status.
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!freopen(errPath.c_str(), "w", stderr) || !freopen(outPath.c_str(), "w", stdout)) _exit(127);
        std::vector<char *> argv;
        std::string tool = VOSTREL_TOOL;
        argv.push_back(tool.data());
        // Copied because execve needs non-const char pointers.
        std::vector<std::string> copy = args;
        for (auto &a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Set last: this process may already hold more than the limit.
        if (limits.stack != 0) {
            struct rlimit limit = {limits.stack, limits.stack};
            if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(127);
        }
        if (limits.addressSpace != 0) {
            struct rlimit limit = {limits.addressSpace, limits.addressSpace};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
        }
        char *noEnvironment[] = {nullptr};
        execve(tool.c_str(), argv.data(), limits.stack != 0 ? noEnvironment : environ);
        _exit(127);
    }
    return pid;
}

ToolRun finishTool(const std::string &dir, pid_t pid, int seconds)
{
    ToolRun run;
    int wstatus = 0;
    // Polled every 10 ms: a tool that hangs costs the test `seconds`.
    for (long polls = 0;; polls++) {
        // A negative seconds blocks until the child ends; otherwise WNOHANG returns 0 while it
        // still runs.
        pid_t ended = waitpid(pid, &wstatus, seconds < 0 ? 0 : WNOHANG);
        if (ended == pid) break;
        if (ended < 0 && errno == EINTR) continue;
        if (ended < 0) throw std::runtime_error("waitpid failed");
        // For example, seconds = 2 allows 200 polls, about two seconds plus the time spent in
        // waitpid, before SIGKILL; the second waitpid reaps the killed child.
        if (polls >= seconds * 100L) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            run.killed = true;
            break;
        }
        usleep(10000);
    }
    // A child ended by a signal, including the kill above, gives status -1.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.err = readFile(dir + "/.stderr").value_or("");
    run.out = readFile(dir + "/.stdout").value_or("");
    // Stays empty unless output is a regular file the tool left in dir.
    run.output = readFile(dir + "/output");
    return run;
}

ToolRun runTool(const std::string &dir, const std::vector<std::string> &args, const ToolLimits &limits)
{
    return finishTool(dir, startTool(dir, args, limits), -1);
}

ToolRun runTool(const std::string &dir, const std::vector<std::string> &args, std::size_t addressSpace)
{
    ToolLimits limits;
    limits.addressSpace = addressSpace;
    return runTool(dir, args, limits);
}

}  // namespace vostrel
