// The SQL lexer's constructors when memory runs out: null, with nothing made
// left behind. The failure is injected in this process by replacing the C
// allocator's entry points, which only the plain build allows: under
// AddressSanitizer its own allocator owns them, and these tests skip.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "OracleSQLLexer.h"

#if defined(__SANITIZE_ADDRESS__)
#define VOSTREL_INJECT_ALLOC_FAILURE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOSTREL_INJECT_ALLOC_FAILURE 0
#endif
#endif
#ifndef VOSTREL_INJECT_ALLOC_FAILURE
#define VOSTREL_INJECT_ALLOC_FAILURE 1
#endif

namespace {

// The size of the next allocation to fail; 0 when none is to fail. Reset
// once it has failed, so a test can tell that the failure was met.
std::size_t failingSize = 0;

bool failsNow(std::size_t size)
{
    if (failingSize == 0 || size != failingSize) return false;
    failingSize = 0;
    return true;
}

}  // namespace

#if VOSTREL_INJECT_ALLOC_FAILURE
extern "C" void *__libc_calloc(std::size_t count, std::size_t size);
extern "C" void *__libc_malloc(std::size_t size);

extern "C" void *calloc(std::size_t count, std::size_t size) noexcept
{
    return failsNow(count * size) ? nullptr : __libc_calloc(count, size);
}

extern "C" void *malloc(std::size_t size) noexcept
{
    return failsNow(size) ? nullptr : __libc_malloc(size);
}
#endif

namespace {

class SqlLexerAllocation : public testing::Test {
protected:
    void SetUp() override
    {
        if (!VOSTREL_INJECT_ALLOC_FAILURE) GTEST_SKIP() << "allocation failure is injected only without AddressSanitizer";
        input_ = antlr3StringStreamNew(reinterpret_cast<pANTLR3_UINT8>(text_.data()), ANTLR3_ENC_8BIT,
                                       static_cast<ANTLR3_UINT32>(text_.size()),
                                       reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("a")));
        ASSERT_NE(input_, nullptr);
    }
    void TearDown() override
    {
        failingSize = 0;
        if (input_ != nullptr) input_->close(input_);
    }

    // After a failed construction the same input still serves a lexer.
    void expectInputStillServes()
    {
        pOracleSQLLexer lexer = OracleSQLLexerNew(input_);
        ASSERT_NE(lexer, nullptr);
        pANTLR3_TOKEN_SOURCE src = lexer->pLexer->rec->state->tokSource;
        pANTLR3_COMMON_TOKEN token = src->nextToken(src);
        EXPECT_EQ(token->getType(token), static_cast<ANTLR3_UINT32>(T__197));
        lexer->free(lexer);
    }

    std::string text_ = "SELECT";
    pANTLR3_INPUT_STREAM input_ = nullptr;
};

TEST_F(SqlLexerAllocation, NoContextGivesNull)
{
    failingSize = sizeof(OracleSQLLexer);
    EXPECT_EQ(OracleSQLLexerNew(input_), nullptr);
    EXPECT_EQ(failingSize, 0u) << "the context's allocation was never made";
    failingSize = sizeof(OracleSQLLexer);
    EXPECT_EQ(OracleSQLLexerNewSSD(input_, nullptr), nullptr);
    EXPECT_EQ(failingSize, 0u);
    expectInputStillServes();
}

TEST_F(SqlLexerAllocation, NoRuntimeLexerGivesNull)
{
    ASSERT_NE(sizeof(ANTLR3_LEXER), sizeof(OracleSQLLexer));
    failingSize = sizeof(ANTLR3_LEXER);
    EXPECT_EQ(OracleSQLLexerNew(input_), nullptr);
    EXPECT_EQ(failingSize, 0u) << "the runtime lexer's allocation was never made";
    expectInputStillServes();
}

}  // namespace
