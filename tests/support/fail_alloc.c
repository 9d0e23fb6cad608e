/* Preloaded into the tool by the tests: makes every allocation of exactly
 * VOSTREL_FAIL_ALLOC_SIZE bytes fail, so that the tool's paths for a
 * recognizer or stream it cannot create can be exercised. */
#include <stdlib.h>
#include <string.h>

extern void *__libc_calloc(size_t count, size_t size);
extern void *__libc_malloc(size_t size);

static int failing(size_t size)
{
    static size_t target;
    static int read;
    if (!read) {
        const char *value = getenv("VOSTREL_FAIL_ALLOC_SIZE");
        target = value ? strtoul(value, NULL, 10) : 0;
        read = 1;
    }
    return target != 0 && size == target;
}

void *calloc(size_t count, size_t size)
{
    return failing(count * size) ? NULL : __libc_calloc(count, size);
}

void *malloc(size_t size)
{
    return failing(size) ? NULL : __libc_malloc(size);
}
