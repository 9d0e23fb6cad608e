// Nesting tests of both front ends: inputs nested to a depth, and the one
// error a parse stopped by the nesting limit must count.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "front_end.h"
#include "growth.h"
#include "small_stack.h"
#include "vostrel_recognizer.h"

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

// A parse on a thread's stack of `bytes`, reported by the front end's own
// display on standard error, as a host that installs none sees it.
struct ReportedOutcome {
    ANTLR3_UINT32 errors = 0;
    std::string err;       // standard error during the parse
    std::string expected;  // the reports as printf formats them from the errors' fields
};

// What each report is made of, recorded before the front end's display
// prints it; formatted once the parse is over, off the small stack.
struct ReportFields {
    std::string source;
    int line;
    int type;
    std::string message;
    bool atEnd;
    int offset;
    std::string near;

    std::string printed() const
    {
        std::vector<char> out(256 + source.size() + message.size() + near.size());
        int n = std::snprintf(out.data(), out.size(), "%s(%d)  : error %d : %s", source.c_str(), line, type,
                              message.c_str());
        if (atEnd) {
            std::snprintf(out.data() + n, out.size() - n, ", at <EOF>\n");
        } else {
            std::snprintf(out.data() + n, out.size() - n, ", at offset %d\n    near '%s'\n", offset, near.c_str());
        }
        return out.data();
    }
};

struct ReportRecorder {
    std::vector<ReportFields> fields;
    void (*display)(pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *) = nullptr;

    static void record(pANTLR3_BASE_RECOGNIZER rec, pANTLR3_UINT8 *names)
    {
        auto *self = static_cast<ReportRecorder *>(rec->state->userp);
        pANTLR3_EXCEPTION ex = rec->state->exception;
        auto *token = static_cast<pANTLR3_COMMON_TOKEN>(ex->token);
        ReportFields f;
        f.source = ex->streamName == nullptr ? "-unknown source-"
                                             : reinterpret_cast<const char *>(ex->streamName->to8(ex->streamName)->chars);
        f.line = static_cast<int>(ex->line);
        f.type = static_cast<int>(ex->type);
        f.message = static_cast<const char *>(ex->message);
        f.atEnd = token == nullptr || token->type == ANTLR3_TOKEN_EOF;
        f.offset = static_cast<int>(ex->charPositionInLine);
        if (!f.atEnd) {
            pANTLR3_STRING text = token->getText(token);
            if (text != nullptr && text->chars != nullptr) f.near = reinterpret_cast<const char *>(text->chars);
        }
        self->fields.push_back(f);
        self->display(rec, names);
    }
};

template <class Traits>
ReportedOutcome parseOnStack(const std::string &text, std::size_t bytes, ANTLR3_UINT32 limit = 0)
{
    FrontEnd<Traits> front(text);
    front.fill();
    typename Traits::Parser parser = Traits::newParser(front.tokens);
    if (parser == nullptr) throw std::runtime_error("no parser");
    parser->vostrelNesting.limit = limit;
    ReportedOutcome out;
    ReportRecorder recorder;
    pANTLR3_BASE_RECOGNIZER rec = parser->pParser->rec;
    rec->state->userp = &recorder;
    recorder.display = rec->displayRecognitionError;
    rec->displayRecognitionError = ReportRecorder::record;
    testing::internal::CaptureStderr();
    runOnStack(bytes, [&] { Traits::start(parser); });
    out.err = testing::internal::GetCapturedStderr();
    out.errors = rec->state->errorCount;
    parser->free(parser);
    for (const ReportFields &f : recorder.fields) out.expected += f.printed();
    return out;
}

}  // namespace vostrel
