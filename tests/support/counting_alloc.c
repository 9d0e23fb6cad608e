/* Linked into a test executable (never into a sanitizer build, whose
 * runtime owns the allocator): every allocation of the process passes
 * here, so a test can count the blocks still live and make the n-th
 * allocation from now fail. */
#include <stddef.h>

#include "counting_alloc.h"

extern void *__libc_malloc(size_t size);
extern void *__libc_calloc(size_t count, size_t size);
extern void *__libc_realloc(void *p, size_t size);
extern void __libc_free(void *p);

static long live;
static long made;
static long failAt;
static size_t failSize;
static long failOccurrence;
static long sizeSeen;

long countingAllocLive(void) { return live; }
long countingAllocMade(void) { return made; }

void countingAllocFailAt(long n)
{
    failAt = n;
    made = 0;
}

void countingAllocFailSize(size_t size, long occurrence)
{
    failSize = size;
    failOccurrence = occurrence;
    sizeSeen = 0;
}

long countingAllocSizeSeen(void) { return sizeSeen; }

/* True when this allocation is the one to fail. */
static int failNow(size_t size)
{
    ++made;
    if (failSize != 0 && size == failSize && (++sizeSeen == failOccurrence || failOccurrence < 0))
    {
        return 1;
    }
    return failAt != 0 && made == failAt;
}

void *malloc(size_t size)
{
    void *p = failNow(size) ? NULL : __libc_malloc(size);
    if (p != NULL) ++live;
    return p;
}

void *calloc(size_t count, size_t size)
{
    void *p = failNow(count * size) ? NULL : __libc_calloc(count, size);
    if (p != NULL) ++live;
    return p;
}

void *realloc(void *old, size_t size)
{
    void *p;
    if (failNow(size)) return NULL;
    p = __libc_realloc(old, size);
    if (old == NULL && p != NULL) ++live;
    if (old != NULL && size == 0 && p == NULL) --live;
    return p;
}

void free(void *p)
{
    if (p != NULL) --live;
    __libc_free(p);
}
