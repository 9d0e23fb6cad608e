/* Included before the generated parser constructor (postinclude). The
 * constructor stores the rule memo it creates without a test; this gives
 * everything back and returns null instead, as it does for every other
 * part it cannot make. Only the constructor creates a memo. */
#ifndef VOSTREL_PARSER_CONSTRUCTOR_H
#define VOSTREL_PARSER_CONSTRUCTOR_H

#include "vostrel_recognizer.h"

#define antlr3IntTrieNew(depth)                                        \
    __extension__({                                                    \
        pANTLR3_INT_TRIE memo_ = (antlr3IntTrieNew)(depth);            \
        if (memo_ == NULL)                                             \
        {                                                              \
            vostrelParserAbandon(ctx->vectors, ctx->adaptor);          \
            ctx->pParser->free(ctx->pParser);                          \
            ANTLR3_FREE(ctx);                                          \
            return NULL;                                               \
        }                                                              \
        memo_;                                                         \
    })

#endif
