/* Allocation counting and failure injection for one test executable. */
#ifndef VOSTREL_COUNTING_ALLOC_H
#define VOSTREL_COUNTING_ALLOC_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

long countingAllocLive(void);
/* Allocations asked for since the last countingAllocFailAt. */
long countingAllocMade(void);
/* The n-th allocation from now fails (0: none does). */
void countingAllocFailAt(long n);
/* The given occurrence (from 1) of an allocation of exactly this many
 * bytes fails; occurrence 0 only counts them, -1 makes every one fail
 * (size 0: none is watched). */
void countingAllocFailSize(size_t size, long occurrence);
/* Allocations of the watched size since countingAllocFailSize. */
long countingAllocSizeSeen(void);

#ifdef __cplusplus
}
#endif

#endif
