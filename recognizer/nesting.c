/* The nesting limit of the generated parsers (vostrel_recognizer.h). */
#define _GNU_SOURCE
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "reports.h"
#include "vostrel_recognizer.h"

/* Room kept below the last checked frame: one rule's frame with what it
 * calls before its first rule call (look-ahead, a prediction, an error
 * report) must fit into it. Frames are several times larger with the
 * address sanitizer. On a small stack at most half of it is kept: 8 KB on
 * the least stack a thread may have, where the nesting error's own report
 * is written through a small buffer, with C library calls bound when the
 * parser was made (reports.h). */
#if defined(__SANITIZE_ADDRESS__)
#define STACK_RESERVE (512 * 1024)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STACK_RESERVE (512 * 1024)
#endif
#endif
#ifndef STACK_RESERVE
#define STACK_RESERVE (128 * 1024)
#endif

/* This thread's stack, [base, top), and the floor kept above its base;
 * taken once per thread, all 0 when the platform does not tell. */
static __thread uintptr_t stackBase;
static __thread uintptr_t stackTop;
static __thread uintptr_t stackFloor;
static __thread int       stackKnown;

static void
takeStackBounds(void)
{
    pthread_attr_t attr;
    void          *addr;
    size_t         size;

    stackKnown = 1;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
    {
        return;
    }
    if (pthread_attr_getstack(&attr, &addr, &size) == 0)
    {
        stackBase  = (uintptr_t)addr;
        stackTop   = stackBase + size;
        stackFloor = stackBase + (size / 2 < STACK_RESERVE ? size / 2 : STACK_RESERVE);
    }
    pthread_attr_destroy(&attr);
}

void
vostrelNestingStart(VostrelNesting *nesting)
{
    uintptr_t here = (uintptr_t)__builtin_frame_address(0);

    if (!stackKnown)
    {
        takeStackBounds();
    }
    nesting->tripped = ANTLR3_FALSE;
    nesting->raised  = ANTLR3_FALSE;
    /* A parse on a stack of the host's own making (a coroutine's, say) is
     * held to the limit alone. */
    nesting->stackFloor = here >= stackBase && here < stackTop ? stackFloor : 0;
}

static ANTLR3_UINT32
depthOf(pANTLR3_PARSER parser)
{
    return parser->rec->state->following->vector->count;
}

/* The error itself: counted and reported once, even while speculating
 * and even during a recovery from an earlier error. */
static void
trip(pANTLR3_PARSER parser, VostrelNesting *nesting)
{
    pANTLR3_BASE_RECOGNIZER         rec   = parser->rec;
    pANTLR3_RECOGNIZER_SHARED_STATE state = rec->state;
    ANTLR3_UINT32                   limit = nesting->limit != 0 ? nesting->limit : VOSTREL_NESTING_LIMIT;

    nesting->tripped = ANTLR3_TRUE;
    if (depthOf(parser) >= limit)
    {
        snprintf(nesting->message, sizeof nesting->message,
                 "nesting limit reached: more than %u nested rules", (unsigned)limit);
    }
    else
    {
        /* Copied rather than formatted: printf's machinery takes more of
         * what is left of the stack than a copy. */
        static const char stackFull[] = "nesting limit reached: the stack is nearly full";

        memcpy(nesting->message, stackFull, sizeof stackFull);
    }
    rec->exConstruct(rec);
    state->exception->type        = VOSTREL_NESTING_EXCEPTION;
    state->exception->name        = (void *)"nesting limit";
    state->exception->message     = nesting->message;
    state->exception->freeMessage = ANTLR3_FALSE;
    state->errorRecovery          = ANTLR3_FALSE;
    rec->reportError(rec);
    state->error = ANTLR3_FALSE;
}

/* The error came in the host's rule itself: from here it is an ordinary
 * pending error of that rule, already reported, and the rule recovers. */
static void
settle(pANTLR3_RECOGNIZER_SHARED_STATE state, VostrelNesting *nesting)
{
    nesting->tripped     = ANTLR3_FALSE;
    state->failed        = ANTLR3_FALSE;
    state->error         = ANTLR3_TRUE;
    state->errorRecovery = ANTLR3_TRUE;
}

/* While speculating, the attempt fails: every rule in it returns on the
 * failed flag, up to its predicate; the rule that asked then goes on at
 * its own level, where its next call or match is refused in turn.
 * Otherwise every rule in progress takes the error and leaves through its
 * error exit (which frees what it holds) without report or recovery, up
 * to the host's rule (vostrelNestingUnwind). A refused call still enters
 * its rule: the backtracking level is raised for the entry alone, so that
 * the rule returns at once on its memo test. */
void *
vostrelNestingRefuse(pANTLR3_PARSER parser, VostrelNesting *nesting, ANTLR3_BOOLEAN call)
{
    pANTLR3_RECOGNIZER_SHARED_STATE state = parser->rec->state;

    if (!nesting->tripped)
    {
        trip(parser, nesting);
    }
    if (state->backtracking > 0)
    {
        state->failed = ANTLR3_TRUE;
    }
    else if (call)
    {
        state->backtracking = 1;
        nesting->raised     = ANTLR3_TRUE;
    }
    else if (depthOf(parser) == 0)
    {
        settle(state, nesting);
    }
    else
    {
        state->error = ANTLR3_TRUE;
    }
    return NULL;
}

static ANTLR3_BOOLEAN
inSet(pANTLR3_BITSET_LIST set, ANTLR3_UINT32 type)
{
    ANTLR3_UINT32 word = type / ANTLR3_BITSET_BITS;

    return set != NULL && word < set->length && ((set->bits[word] >> (type % ANTLR3_BITSET_BITS)) & 1) != 0;
}

void
vostrelNestingUnwind(pANTLR3_PARSER parser, VostrelNesting *nesting)
{
    pANTLR3_RECOGNIZER_SHARED_STATE state     = parser->rec->state;
    pANTLR3_STACK                   following = state->following;
    pANTLR3_BITSET_LIST             follow    = (pANTLR3_BITSET_LIST)following->peek(following);
    pANTLR3_INT_STREAM              is        = parser->tstream->istream;

    following->pop(following);
    if (nesting->raised)
    {
        state->backtracking = 0;
        nesting->raised     = ANTLR3_FALSE;
    }
    else if (state->backtracking > 0)
    {
        state->failed = ANTLR3_TRUE;
        return;
    }
    if (depthOf(parser) > 0)
    {
        state->failed = ANTLR3_FALSE;
        state->error  = ANTLR3_TRUE;
        return;
    }
    /* Back in the host's rule: skip what is left of the construct, up to a
     * token that may follow the call there, and go on from it as after a
     * recovery. The error has been counted and reported. */
    while (is->_LA(is, 1) != ANTLR3_TOKEN_EOF && !inSet(follow, is->_LA(is, 1)))
    {
        is->consume(is);
    }
    nesting->tripped     = ANTLR3_FALSE;
    state->error         = ANTLR3_FALSE;
    state->failed        = ANTLR3_FALSE;
    state->errorRecovery = ANTLR3_TRUE;
}

void
vostrelNestingRuleError(pANTLR3_PARSER parser, VostrelNesting *nesting)
{
    pANTLR3_RECOGNIZER_SHARED_STATE state = parser->rec->state;

    if (state->backtracking == 0 && depthOf(parser) == 0)
    {
        settle(state, nesting);
    }
}

/* Written through a small buffer: on a small stack the report runs in
 * what the floor keeps in reserve (reports.h). */
void
vostrelNestingDisplay(pANTLR3_EXCEPTION ex)
{
    pANTLR3_COMMON_TOKEN token = (pANTLR3_COMMON_TOKEN)ex->token;
    pANTLR3_STRING       text;
    VostrelReportText    report;

    vostrelReportOpen(&report, stderr);
    vostrelReportAdd(&report, ex->streamName == NULL ? "-unknown source-"
                                                     : (const char *)ex->streamName->to8(ex->streamName)->chars);
    vostrelReportAdd(&report, "(");
    vostrelReportAddNumber(&report, (int)ex->line);
    vostrelReportAdd(&report, ")  : error ");
    vostrelReportAddNumber(&report, (int)ex->type);
    vostrelReportAdd(&report, " : ");
    vostrelReportAdd(&report, (const char *)ex->message);
    if (token == NULL || token->type == ANTLR3_TOKEN_EOF)
    {
        vostrelReportAdd(&report, ", at <EOF>\n");
        vostrelReportClose(&report);
        return;
    }
    text = token->getText(token);
    vostrelReportAdd(&report, ", at offset ");
    vostrelReportAddNumber(&report, (int)ex->charPositionInLine);
    vostrelReportAdd(&report, "\n    near '");
    vostrelReportAdd(&report, text == NULL || text->chars == NULL ? "" : (const char *)text->chars);
    vostrelReportAdd(&report, "'\n");
    vostrelReportClose(&report);
}
