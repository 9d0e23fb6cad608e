// Runs a function on a thread of its own with a stack of the given size, as
// a library host may.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>
#include <stdexcept>

namespace vostrel {

inline void runOnStack(std::size_t bytes, const std::function<void()> &body)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (pthread_attr_setstacksize(&attr, bytes) != 0) throw std::runtime_error("stack size refused");
    pthread_t thread;
    int rc = pthread_create(
        &thread, &attr,
        [](void *p) -> void * {
            (*static_cast<const std::function<void()> *>(p))();
            return nullptr;
        },
        const_cast<std::function<void()> *>(&body));
    pthread_attr_destroy(&attr);
    if (rc != 0) throw std::runtime_error("no thread");
    pthread_join(thread, nullptr);
}

}  // namespace vostrel
