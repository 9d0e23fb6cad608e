/* Error reports of both lexers and both parsers: how many an input writes,
 * and how a token is described in them. Internal to the recognizers. */
#ifndef VOSTREL_REPORTS_H
#define VOSTREL_REPORTS_H

#include <stddef.h>
#include <stdio.h>

#include <antlr3.h>

/* A report put together in a small buffer and written to a stream in as
 * few writes as it fits. printf to an unbuffered standard error formats
 * into a buffer of 8 KB on the stack, more than a small thread's stack
 * keeps in reserve below the nesting limit's check (nesting.c); this takes
 * a few hundred bytes. */
typedef struct VostrelReportText
{
    FILE  *stream;
    size_t length;
    char   buffer[160];
} VostrelReportText;

void vostrelReportOpen(VostrelReportText *text, FILE *stream);
void vostrelReportAdd(VostrelReportText *text, const char *piece);
/* A number as "%d" writes it. */
void vostrelReportAddNumber(VostrelReportText *text, int number);
/* Writes what is left in the buffer. */
void vostrelReportClose(VostrelReportText *text);

/* Makes the C library calls of a report once, writing nothing. A call
 * that a shared library serves is bound on its first use, and the dynamic
 * linker's resolver then saves the vector registers on the stack: about
 * 3 KB with AVX-512, more than is left below the nesting limit's floor on
 * the least stacks, which keep half of such a stack already. Each parser's
 * constructor calls this, where the stack is still deep, so that the
 * nesting error's report needs no binding at the floor. */
void vostrelReportBind(void);

/* The input the recognizer's current report names, as the runtime's
 * displays name it. */
const char *vostrelReportSource(pANTLR3_BASE_RECOGNIZER recognizer);

/* True while the recognizer's error count allows one more report; the
 * first report beyond the bound is replaced by one line saying that the
 * rest of the `kind` errors are counted but not reported. */
ANTLR3_BOOLEAN vostrelReportShown(pANTLR3_BASE_RECOGNIZER recognizer, const char *kind);

/* The runtime's description of a token, with its start and stop given as
 * offsets in the input rather than as the addresses the runtime holds. */
pANTLR3_STRING vostrelDescribeToken(pANTLR3_COMMON_TOKEN token);

/* Runs a display function of the runtime's with the reported token
 * described as above. */
void vostrelDisplayDescribingTokens(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *tokenNames,
                                    void (*display)(pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *));

#endif
