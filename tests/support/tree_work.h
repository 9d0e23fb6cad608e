// Parses deep input from a front end's start rule on a thread with a large
// stack and the nesting limit out of the way, and counts the work done
// building the tree: nodes and child vectors made, children moved.
#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "front_end.h"
#include "vostrel_recognizer.h"

namespace vostrel {

struct TreeWorkResult {
    std::uint32_t errors = 0;
    std::uint64_t nodesMade = 0;
    std::uint64_t vectorsMade = 0;
    std::uint64_t childrenMoved = 0;
    std::string listing;  // when errors is 0
};

template <class Traits>
TreeWorkResult treeWork(const std::string &text)
{
    struct Job {
        const std::string *text;
        TreeWorkResult result;
        std::string failure;
    } job{&text, {}, {}};

    auto run = [](void *arg) -> void * {
        Job &j = *static_cast<Job *>(arg);
        try {
            FrontEnd<Traits> f(*j.text);
            typename Traits::Parser parser = Traits::newParser(f.tokens);
            if (parser == nullptr) throw std::runtime_error("no parser");
#ifdef VOSTREL_NESTING_LIMIT
            parser->vostrelNesting.limit = 100000000;
#endif
            pANTLR3_BASE_TREE tree = Traits::start(parser);
            VostrelTreeWork work;
            vostrelTreeWork(parser->adaptor, &work);
            j.result.errors = parser->pParser->rec->state->errorCount;
            j.result.nodesMade = work.nodesMade;
            j.result.vectorsMade = work.vectorsMade;
            j.result.childrenMoved = work.childrenMoved;
            if (j.result.errors == 0) j.result.listing = listTree(tree);
            parser->free(parser);
        } catch (const std::exception &e) {
            j.failure = e.what();
        }
        return nullptr;
    };

    // The sanitizer build's frames are several times larger.
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, std::size_t{512} << 20);
    pthread_t thread;
    int made = pthread_create(&thread, &attr, +run, &job);
    pthread_attr_destroy(&attr);
    if (made != 0) throw std::runtime_error("no thread for the parse");
    pthread_join(thread, nullptr);
    if (!job.failure.empty()) throw std::runtime_error(job.failure);
    return job.result;
}

// The tree of make(depth) at depths 1k to 8k: nodes and vectors made must
// about double with the depth, and no child may be moved more than a few
// times (moves come in bursts, when a list outgrows its buffer, so they are
// bounded by the input's size rather than compared level to level).
template <class Traits>
void expectLinearTreeWork(std::string (*make)(int depth))
{
    TreeWorkResult previous;
    for (int depth = 1000; depth <= 8000; depth *= 2) {
        const std::string text = make(depth);
        TreeWorkResult r = treeWork<Traits>(text);
        ASSERT_EQ(r.errors, 0u) << "depth " << depth;
        ASSERT_LE(r.childrenMoved, 4 * text.size()) << "depth " << depth;
        if (depth > 1000) {
            EXPECT_LE(r.nodesMade, previous.nodesMade * 22 / 10) << "depth " << depth;
            EXPECT_LE(r.vectorsMade, previous.vectorsMade * 22 / 10) << "depth " << depth;
        }
        previous = r;
    }
}

}  // namespace vostrel
