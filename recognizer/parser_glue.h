/* Included from the members section of each generated parser: routes the
 * generated code's tree and memo steps through the shared machinery.
 * Every macro here expands inside a rule, where ctx and retval exist. */
#ifndef VOSTREL_PARSER_GLUE_H
#define VOSTREL_PARSER_GLUE_H

#include "vostrel_recognizer.h"

/* While speculating no tree is built: a rule sees an adaptor that makes no
 * empty roots, which the tree factory would keep until the parser is freed. */
#undef ADAPTOR
#define ADAPTOR (BACKTRACKING > 0 ? &vostrelSpeculationAdaptor : ctx->adaptor)

/* A rule that matches exactly one token when it succeeds says so with
 * VOSTREL_ONE_TOKEN_RULE in its @init; its memo is then a bit array
 * (vostrelTokenMemoEnter), the same outcomes at a fraction of the cost. */
enum { vostrelOneTokenRule = 0 };
#define VOSTREL_ONE_TOKEN_RULE enum { vostrelOneTokenRule = 1 };

/* A rule answered from the memo returns at once; the generated code sets
 * only its start, so its stop and tree are cleared too rather than left as
 * whatever the stack held. */
#undef HAVEPARSEDRULE
#define HAVEPARSEDRULE(r)                                                                                \
    ((vostrelOneTokenRule ? vostrelTokenMemoEnter(ctx->pParser, (r)) : vostrelMemoEnter(ctx->pParser, (r))) \
         ? (retval.stop = NULL, retval.tree = NULL, ANTLR3_TRUE)                                          \
         : ANTLR3_FALSE)

#undef MEMOIZE
#define MEMOIZE(ri, si)                                                        \
    (vostrelOneTokenRule ? vostrelTokenMemoLeave(ctx->pParser, (ri), (si)) \
                         : vostrelMemoLeave(ctx->pParser, (ri), (si)))

#endif
