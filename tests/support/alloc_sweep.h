// Failure injection for constructors: the allocation of one of the parts a
// constructor makes fails; the constructor must return null and keep
// nothing. (The runtime's own constructors dereference most of their
// failed allocations, so only the parts the constructors make are tried.)
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include <antlr3.h>

#include "counting_alloc.h"

namespace vostrel {

// The parts every parser constructor makes besides its context, each the
// first block of its size that construction asks for. (The vector factory
// and the rule memo are left out: the runtime makes other blocks of their
// sizes around them, checks none of those, and crashes or goes on with a
// part missing.)
struct ConstructorPart {
    const char *name;
    std::size_t size;
};

inline const ConstructorPart kParserParts[] = {
    {"runtime parser", sizeof(ANTLR3_PARSER)},
    {"tree adaptor", sizeof(ANTLR3_COMMON_TREE_ADAPTOR)},
};

// Makes with `construct` while the first allocation of `size` bytes fails,
// and checks that null came back and every block made was given back.
template <class Make, class Destroy>
void expectNullAndNothingKept(std::size_t size, Make construct, Destroy destroy)
{
    long before = countingAllocLive();
    countingAllocFailSize(size, 1);
    auto made = construct();
    long seen = countingAllocSizeSeen();
    countingAllocFailSize(0, 0);
    ASSERT_GT(seen, 0) << "construction makes no block of " << size << " bytes";
    EXPECT_EQ(made, nullptr);
    if (made != nullptr) destroy(made);
    EXPECT_EQ(countingAllocLive(), before);
}

inline pANTLR3_INPUT_STREAM newInput(std::string &text)
{
    return antlr3StringStreamNew(reinterpret_cast<pANTLR3_UINT8>(text.data()), ANTLR3_ENC_8BIT,
                                 static_cast<ANTLR3_UINT32>(text.size()),
                                 reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("alloc")));
}

}  // namespace vostrel
