// Runs the built Vostrel executable in a scratch directory.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vostrel {

struct ToolRun {
    int status = -1;                    // exit status
    std::string err;                    // standard error
    std::string out;                    // standard output
    std::optional<std::string> output;  // the file "output", when it is a regular file
    bool killed = false;                // it did not end in time and was killed
};

// Limits the tool runs under, in bytes; 0 leaves a limit as it is. Under a
// stack limit the tool runs with no environment, whose strings would take
// room at the top of its stack.
struct ToolLimits {
    std::size_t addressSpace = 0;
    std::size_t stack = 0;
};

// A fresh empty directory under the system's temporary directory.
std::string scratchDir();

// Runs the tool with `args` in `dir` and collects what it left behind;
// with an address space limit in bytes, under that limit.
ToolRun runTool(const std::string &dir, const std::vector<std::string> &args, std::size_t addressSpace = 0);
ToolRun runTool(const std::string &dir, const std::vector<std::string> &args, const ToolLimits &limits);

// The same in two steps, for a test that acts while the tool runs: the
// second waits at most `seconds` for it, then kills it.
pid_t startTool(const std::string &dir, const std::vector<std::string> &args, const ToolLimits &limits = {});
ToolRun finishTool(const std::string &dir, pid_t pid, int seconds);

std::optional<std::string> readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &text);

}  // namespace vostrel
