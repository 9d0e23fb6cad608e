/* Error reports of both lexers and both parsers: how many an input writes,
 * and how a token is described in them. Internal to the recognizers. */
#ifndef VOSTREL_REPORTS_H
#define VOSTREL_REPORTS_H

#include <antlr3.h>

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
