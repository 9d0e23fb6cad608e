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
 * whatever the stack held. During a nesting error's unwinding every rule
 * entered while speculating returns so. */
#undef HAVEPARSEDRULE
#define HAVEPARSEDRULE(r)                                                                      \
    ((ctx->vostrelNesting.tripped ? (FAILEDFLAG = ANTLR3_TRUE)                                   \
      : vostrelOneTokenRule       ? vostrelTokenMemoEnter(ctx->pParser, (r))                     \
                                  : vostrelMemoEnter(ctx->pParser, (r)))                         \
         ? (retval.stop = NULL, retval.tree = NULL, ANTLR3_TRUE)                                 \
         : ANTLR3_FALSE)

/* Outcomes seen during a nesting error's unwinding hold only for this
 * depth: none is stored. A rule returning from an operand that stopped at
 * its tail keeps its outcome back for the loop that finishes the operand
 * (vostrel_recognizer.h). */
#undef MEMOIZE
#define MEMOIZE(ri, si)                                                                          \
    (ctx->vostrelNesting.tripped ? (void)0                                                       \
     : ctx->vostrelFold.deferring                                                                \
         ? vostrelFoldDefer(&ctx->vostrelFold, (ri), FOLLOWSTACK->vector->count, (si), FAILEDFLAG) \
     : vostrelOneTokenRule ? vostrelTokenMemoLeave(ctx->pParser, (ri), (si))                     \
                           : vostrelMemoLeave(ctx->pParser, (ri), (si)))

/* The nesting limit (vostrel_recognizer.h). Every rule call is checked as
 * its follow set is pushed; the rule of the host starts the parse when it
 * takes its start index, where every rule tells the folded chains' state
 * it is entered. */
static inline void
vostrelNestingCheck(pANTLR3_PARSER parser, VostrelNesting *nesting)
{
    ANTLR3_UINT32 limit = nesting->limit != 0 ? nesting->limit : VOSTREL_NESTING_LIMIT;

    if (nesting->tripped || parser->rec->state->following->vector->count >= limit
        || (uintptr_t)__builtin_frame_address(0) < nesting->stackFloor)
    {
        vostrelNestingRefuse(parser, nesting, ANTLR3_TRUE);
    }
}

#undef INDEX
#define INDEX()                                                                              \
    ((FOLLOWSTACK->vector->count == 0                                                        \
          ? (vostrelNestingStart(&ctx->vostrelNesting), vostrelFoldStart(&ctx->vostrelFold)) \
          : vostrelFoldEnter(&ctx->vostrelFold, FOLLOWSTACK->vector->count)),                \
     ISTREAM->index(ISTREAM))

#undef FOLLOWPUSH
#define FOLLOWPUSH(x)                                         \
    (vostrelNestingCheck(ctx->pParser, &ctx->vostrelNesting), \
     FOLLOWSTACK->push(FOLLOWSTACK, ((void *)(&(x))), NULL))

#undef FOLLOWPOP
#define FOLLOWPOP()                                                              \
    (ctx->vostrelNesting.tripped ? vostrelNestingUnwind(ctx->pParser, &ctx->vostrelNesting) \
                                 : (void)FOLLOWSTACK->pop(FOLLOWSTACK))

#undef MATCHT
#define MATCHT(t, fs)                                                                       \
    (ctx->vostrelNesting.tripped                                                            \
         ? vostrelNestingRefuse(ctx->pParser, &ctx->vostrelNesting, ANTLR3_FALSE)          \
         : RECOGNIZER->match(RECOGNIZER, t, fs))

#undef MATCHANYT
#define MATCHANYT()                                                                         \
    (ctx->vostrelNesting.tripped                                                            \
         ? vostrelNestingRefuse(ctx->pParser, &ctx->vostrelNesting, ANTLR3_FALSE)          \
         : RECOGNIZER->matchAny(RECOGNIZER))

#undef PREPORTERROR
#define PREPORTERROR()                                                                          \
    (ctx->vostrelNesting.tripped ? vostrelNestingRuleError(ctx->pParser, &ctx->vostrelNesting) \
                                 : RECOGNIZER->reportError(RECOGNIZER))

#undef PRECOVER
#define PRECOVER() (ctx->vostrelNesting.tripped ? (void)0 : RECOGNIZER->recover(RECOGNIZER))

#endif
