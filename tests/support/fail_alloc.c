/* Preloaded into the tool by the tests: makes every allocation of exactly
 * VOSTREL_FAIL_ALLOC_SIZE bytes fail, so that the tool's paths for a
 * recognizer or stream it cannot create can be exercised. The tool takes
 * malloc and calloc over itself and passes them on to the C library's
 * __libc_ entry points, so those are taken over here too. */
#include <stdlib.h>
#include <string.h>

extern void *__libc_memalign(size_t alignment, size_t size);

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

/* An alignment above malloc's own keeps the C library from passing the
 * request back to __libc_malloc, which is this file's. */
static void *allocate(size_t size)
{
    return __libc_memalign(32, size);
}

void *__libc_malloc(size_t size)
{
    return failing(size) ? NULL : allocate(size);
}

void *__libc_calloc(size_t count, size_t size)
{
    if (size != 0 && count > (size_t)-1 / size) return NULL;
    if (failing(count * size)) return NULL;
    void *block = allocate(count * size);
    if (block != NULL) memset(block, 0, count * size);
    return block;
}

void *calloc(size_t count, size_t size)
{
    return __libc_calloc(count, size);
}

void *malloc(size_t size)
{
    return __libc_malloc(size);
}
