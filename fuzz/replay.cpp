// vostrel_replay_<front end> <path>...: runs inputs through the fuzz target
// without libFuzzer, each one with and without upper-cased look-ahead, so
// that any build (and CI) replays the seeds and every input that once
// found a fault. A path is a file, a directory (every file below it), or
// @list, a file naming input files separated by commas (the form the
// fuzzer's -seed_inputs takes). Exit status 1 when an input cannot be read
// or there is none; a fault shows as the sanitizer's report or a signal.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace {

bool collect(const std::string &path, std::vector<std::string> &files)
{
    if (!path.empty() && path[0] == '@') {
        std::ifstream in(path.substr(1));
        if (!in) return false;
        std::string name;
        while (std::getline(in, name, ',')) {
            name.erase(name.find_last_not_of("\r\n") + 1);
            if (!name.empty()) files.push_back(name);
        }
        return true;
    }
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        files.push_back(path);
        return true;
    }
    DIR *dir = opendir(path.c_str());
    if (dir == nullptr) return false;
    std::vector<std::string> entries;
    while (dirent *e = readdir(dir)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") entries.push_back(path + "/" + name);
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end());
    for (const std::string &e : entries) {
        if (!collect(e, files)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; i++) {
        if (!collect(argv[i], files)) {
            std::fprintf(stderr, "replay: cannot read %s\n", argv[i]);
            return 1;
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 1;
    }
    for (const std::string &file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
            return 1;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Exactly the input's bytes on the heap, as the fuzzer passes them,
        // so that a read past the end is caught.
        std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[text.size()]);
        std::copy(text.begin(), text.end(), data.get());
        std::fprintf(stderr, "replay: %s\n", file.c_str());
        vostrelFuzzParse(data.get(), text.size(), false);
        vostrelFuzzParse(data.get(), text.size(), true);
    }
    std::fprintf(stderr, "replay: %zu inputs, each with and without upper-cased look-ahead\n", files.size());
    return 0;
}
