// Runs the built Vostrel executable in a scratch directory.
#pragma once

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
};

// A fresh empty directory under the system's temporary directory.
std::string scratchDir();

// Runs the tool with `args` in `dir` and collects what it left behind;
// with an address space limit in bytes, under that limit.
ToolRun runTool(const std::string &dir, const std::vector<std::string> &args, std::size_t addressSpace = 0);

std::optional<std::string> readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &text);

}  // namespace vostrel
