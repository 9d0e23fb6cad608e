// Reports on input full of errors: every error counted, the first hundred
// reported, one line for the rest. Lexers: a binary file given by mistake,
// place and byte printed safely. Parsers: text with an error in every
// statement or item.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "front_end.h"
#include "harness.h"

namespace vostrel {

inline std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) n++;
    return n;
}

// 100,000 NUL bytes, then a name: lexed by `lex` (either front end).
inline void expectBoundedFlood(LexResult (*lex)(const std::string &))
{
    std::string text(100000, '\0');
    text += "\nX";
    testing::internal::CaptureStderr();
    LexResult r = lex(text);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.errors, 100000u);
    ASSERT_EQ(r.tokens.size(), 2u);
    EXPECT_EQ(r.tokens[1].text, "X");
    std::string zeros;
    for (int i = 0; i < 20; i++) zeros += "\\x00";
    // The runtime counts the first line's offsets from 0, the others' from 1.
    const std::string first = "test(1) : lexer error 3 :\n\t at offset 0, near char(0x00) :\n\t" + zeros + "\n";
    EXPECT_EQ(err.substr(0, first.size()), first);
    EXPECT_EQ(occurrences(err, " : lexer error "), 100u);
    const std::string last = "test(1) : further lexer errors are counted but not reported\n";
    ASSERT_GE(err.size(), last.size());
    EXPECT_EQ(err.substr(err.size() - last.size()), last);
    EXPECT_LT(err.size(), 102u * first.size());  // offsets grow by a digit
}

// `text` holds `errors` syntax errors, the first reported as `first`; parsed
// with the front end's own display, then with a host's display.
template <class Traits>
void expectBoundedParserFlood(ParseResult (*parse)(const std::string &), const std::string &text,
                              std::uint32_t errors, const std::string &first)
{
    testing::internal::CaptureStderr();
    ParseResult r = parse(text);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.errors, errors);
    EXPECT_EQ(err.substr(0, first.size()), first);
    EXPECT_EQ(occurrences(err, "  : error "), 100u);
    const std::string last = "test(1) : further syntax errors are counted but not reported\n";
    ASSERT_GE(err.size(), last.size());
    EXPECT_EQ(err.substr(err.size() - last.size()), last);
    EXPECT_LT(err.size(), 120u * first.size());  // offsets grow by a few digits

    // A host that displays reports itself is given every one.
    BasicRuleRun<Traits> host(text);
    Traits::start(host.parser());
    EXPECT_EQ(host.errorCount(), errors);
    EXPECT_EQ(host.reports().size(), errors);
}

}  // namespace vostrel
