// A front end's fuzz target. Each target file defines vostrelFuzzParse and
// libFuzzer's entry point over it; the replay program (replay.cpp) feeds
// files to vostrelFuzzParse in a build without libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>

// Larger inputs are skipped: a run must end well within the fuzzer's time
// limit even in the sanitizer build, and bigger texts find nothing that
// smaller ones do not.
constexpr std::size_t kFuzzMaxInput = 64 * 1024;

// One whole parse of data (read in place: an overrun shows), with or
// without the input's upper-cased look-ahead, everything freed after.
void vostrelFuzzParse(const std::uint8_t *data, std::size_t size, bool upperCaseLookahead);

// The first byte's low bit chooses the look-ahead, so that every input
// stays text the front end can read and seeds serve both ways.
inline bool vostrelFuzzUpperCase(const std::uint8_t *data, std::size_t size)
{
    return size > 0 && (data[0] & 1) != 0;
}

#define VOSTREL_FUZZ_ENTRY                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) \
    {                                                                             \
        vostrelFuzzParse(data, size, vostrelFuzzUpperCase(data, size));           \
        return 0;                                                                 \
    }
