// Nesting tests of both front ends: inputs nested to a depth, and the one
// error a parse stopped by the nesting limit must count.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_end.h"
#include "vostrel_recognizer.h"
#include "growth.h"

namespace vostrel {

// A construct nested `depth` times between `before` and `after`.
struct Nested {
    const char *name;
    const char *before;
    const char *open;
    const char *inner;
    const char *close;
    const char *after;
    int deep;  // the depth the library tests take, far past the limit
    std::string make(int depth) const
    {
        return before + repeat(open, depth) + inner + repeat(close, depth) + after;
    }
};

inline std::string nestedName(const testing::TestParamInfo<Nested> &info)
{
    return info.param.name;
}

struct NestingOutcome {
    ANTLR3_UINT32 errors;
    std::vector<Report> reports;
    bool atEnd;  // the parse read its input to the end
};

// The start rule over the text, with the parser's nesting limit set to
// `limit` (0 keeps the default).
template <class Traits>
NestingOutcome parseNested(const std::string &text, ANTLR3_UINT32 limit = 0)
{
    BasicRuleRun<Traits> r(text);
    r.parser()->vostrelNesting.limit = limit;
    Traits::start(r.parser());
    return {r.errorCount(), r.reports(), r.input()->_LA(r.input(), 1) == ANTLR3_TOKEN_EOF};
}

inline std::string limitMessage(ANTLR3_UINT32 limit)
{
    return "nesting limit reached: more than " + std::to_string(limit) + " nested rules";
}

// The one error of a parse stopped by nesting, with the message `message`.
inline void expectNestingError(const NestingOutcome &o, const std::string &message)
{
    ASSERT_EQ(o.errors, 1u);
    ASSERT_EQ(o.reports.size(), 1u);
    EXPECT_EQ(o.reports[0].type, static_cast<ANTLR3_UINT32>(VOSTREL_NESTING_EXCEPTION));
    EXPECT_EQ(o.reports[0].message, message);
    EXPECT_TRUE(o.atEnd);
}

}  // namespace vostrel
