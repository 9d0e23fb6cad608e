/* The runtime does not check all of its allocations (its vector writes
 * through a failed reallocation), so a failed one would end the tool on a
 * signal, or worse. Linked into the tool alone, these take the C library's
 * place for the whole process, the runtime's shared library included, and
 * end the tool with a message on the first request that fails. */
#include <stddef.h>
#include <unistd.h>

extern void *__libc_malloc(size_t size);
extern void *__libc_calloc(size_t count, size_t size);
extern void *__libc_realloc(void *old, size_t size);
extern void __libc_free(void *block);

/* Nothing else may run here: no allocation, no stdio. */
static void
outOfMemory(void)
{
    static const char message[] = "Vostrel: out of memory\n";
    ssize_t written = write(2, message, sizeof message - 1);

    (void)written;
    _exit(1);
}

void *
malloc(size_t size)
{
    void *block = __libc_malloc(size);

    if (block == NULL && size != 0)
    {
        outOfMemory();
    }
    return block;
}

void *
calloc(size_t count, size_t size)
{
    void *block = __libc_calloc(count, size);

    if (block == NULL && count != 0 && size != 0)
    {
        outOfMemory();
    }
    return block;
}

/* realloc(p, 0) frees the block and may give null: no failure. */
void *
realloc(void *old, size_t size)
{
    void *block = __libc_realloc(old, size);

    if (block == NULL && size != 0)
    {
        outOfMemory();
    }
    return block;
}

/* Paired with the three above, so that an allocator preloaded into the
 * process never frees what the C library's gave. */
void
free(void *block)
{
    __libc_free(block);
}
