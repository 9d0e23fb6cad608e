/* Recognizer machinery shared by the generated PL/SQL and SQL parsers:
 * error display, tree steps, memoization of speculation. The grammars
 * reach it through parser_glue.h and the constructor hooks below. */
#ifndef VOSTREL_RECOGNIZER_H
#define VOSTREL_RECOGNIZER_H

#include <antlr3.h>

#ifdef __cplusplus
extern "C" {
#endif

/* For a parser constructor whose runtime parser could not be made: gives
 * back the adaptor and vector factory it made before that. The caller then
 * frees its context and returns null. */
void vostrelParserAbandon(pANTLR3_VECTOR_FACTORY vectors, pANTLR3_BASE_TREE_ADAPTOR adaptor);

/* Puts the shared error display and tree steps into a new parser. */
void vostrelParserInstall(pANTLR3_PARSER parser, pANTLR3_BASE_TREE_ADAPTOR adaptor);

/* Rule entry while speculating: true when the memo already holds an
 * outcome for the rule here; otherwise records a failure that a success
 * overwrites on the way out (vostrelMemoLeave). */
ANTLR3_BOOLEAN vostrelMemoEnter(pANTLR3_PARSER parser, ANTLR3_UINT32 rule);
void vostrelMemoLeave(pANTLR3_PARSER parser, ANTLR3_UINT32 rule, ANTLR3_MARKER start);

/* The adaptor a speculating rule sees: it makes no roots. */
extern ANTLR3_TREE_ADAPTOR vostrelSpeculationAdaptor;

#ifdef __cplusplus
}
#endif

#endif
