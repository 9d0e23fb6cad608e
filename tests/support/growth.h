// Growth tests: work counted at growing nesting depths (stream marks, nodes
// made, children moved), never seconds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "harness.h"

namespace vostrel {

inline std::string repeat(const std::string &s, int n)
{
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; i++) out += s;
    return out;
}

// The work at each depth, in increasing order, grows at most in proportion
// to the depth, plus a constant. Small depths go first: an exponential
// parse fails there, before the large depths would run for hours.
inline void expectLinearGrowth(std::initializer_list<int> depths, const std::function<std::uint64_t(int)> &work,
                               std::uint64_t slack = 200)
{
    std::uint64_t previous = 0;
    int previousDepth = 0;
    for (int depth : depths) {
        std::uint64_t w = work(depth);
        if (previousDepth > 0) {
            ASSERT_LE(w, previous * static_cast<std::uint64_t>(depth) / static_cast<std::uint64_t>(previousDepth) + slack)
                << "depth " << depth << ": " << w << " after " << previous << " at depth " << previousDepth;
        }
        previous = w;
        previousDepth = depth;
    }
}

// An input made for a depth, and whether it parses without errors.
struct NestingShape {
    const char *name;
    std::string (*make)(int depth);
    bool clean;
};

// Parses the shape at each depth with `parse`: the right outcome, and
// stream marks growing linearly.
inline void expectLinearMarks(const NestingShape &shape, std::initializer_list<int> depths,
                              ParseResult (*parse)(const std::string &))
{
    expectLinearGrowth(depths, [&](int depth) {
        ParseResult r = parse(shape.make(depth));
        EXPECT_EQ(r.errors == 0, shape.clean) << shape.name << " at depth " << depth;
        return r.marks;
    });
}

inline std::string shapeName(const testing::TestParamInfo<NestingShape> &info)
{
    return info.param.name;
}

}  // namespace vostrel
