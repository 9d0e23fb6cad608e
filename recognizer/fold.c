/* Chains folded to the right (vostrel_recognizer.h). */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "vostrel_recognizer.h"

/* Twice the room of an array of `count` items of `size` bytes that is in
 * `inPlace` or on the heap: a block of the heap, or null when memory runs
 * out (the array is left as it was). */
static void *
grown(void *items, const void *inPlace, ANTLR3_UINT32 count, size_t size)
{
    void  *block;
    size_t bytes;

    if ((size_t)count > UINT32_MAX / 2 / size)
    {
        return NULL;
    }
    bytes = (size_t)count * 2 * size;
    if (items != inPlace)
    {
        return ANTLR3_REALLOC(items, (ANTLR3_UINT32)bytes);
    }
    block = ANTLR3_MALLOC(bytes);
    if (block != NULL)
    {
        memcpy(block, items, (size_t)count * size);
    }
    return block;
}

/* The runtime's free of a parser; the same for every parser. The runtime
 * never reads a parser's super pointer, which leads here to the folded
 * chains' state in the parser's context. */
static void (*runtimeParserFree)(pANTLR3_PARSER);

static void
freeParser(pANTLR3_PARSER parser)
{
    VostrelFold *fold = (VostrelFold *)parser->super;

    if (fold->callers != fold->callersInPlace)
    {
        ANTLR3_FREE(fold->callers);
    }
    fold->callers    = NULL;
    fold->callerRoom = 0;
    runtimeParserFree(parser);
}

void
vostrelFoldOpen(VostrelFold *fold, pANTLR3_PARSER parser)
{
    fold->callers     = fold->callersInPlace;
    fold->callerRoom  = VOSTREL_FOLD_CALLERS;
    parser->super     = fold;
    runtimeParserFree = parser->free;
    parser->free      = freeParser;
}

/* The callers' room outlives the parse, for the next one. */
void
vostrelFoldStart(VostrelFold *fold)
{
    memset(fold, 0, offsetof(VostrelFold, callerRoom));
}

void
vostrelFoldPlace(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking, ANTLR3_UINT32 role)
{
    VostrelFoldCaller *caller;
    VostrelFoldCaller *callers;

    if (fold->callerCount == fold->callerRoom)
    {
        callers = (VostrelFoldCaller *)grown(fold->callers, fold->callersInPlace, fold->callerRoom, sizeof *callers);
        if (callers == NULL)
        {
            return;
        }
        fold->callers    = callers;
        fold->callerRoom *= 2;
    }
    caller               = &fold->callers[fold->callerCount++];
    caller->depth        = depth;
    caller->backtracking = backtracking;
    caller->role         = role;
}

/* The caller of a rule entered at `depth` is the rule in progress at
 * `depth - 1`; if it was kept, it is the innermost one kept, since
 * entering dropped those at `depth` and deeper. A speculation of the same
 * call runs at another backtracking level. */
ANTLR3_BOOLEAN
vostrelFoldCalledBy(const VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking, ANTLR3_UINT32 role)
{
    const VostrelFoldCaller *caller;

    if (fold->callerCount == 0)
    {
        return ANTLR3_FALSE;
    }
    caller = &fold->callers[fold->callerCount - 1];
    return caller->depth + 1 == depth && caller->backtracking == backtracking && caller->role == role;
}

void
vostrelFoldArm(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking)
{
    fold->armed             = ANTLR3_TRUE;
    fold->armedDepth        = depth;
    fold->armedBacktracking = backtracking;
}

/* Only the rule the loop calls is entered at the armed depth before the
 * loop disarms: a speculation of the same item runs one level higher. */
ANTLR3_BOOLEAN
vostrelFoldLooped(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking)
{
    if (!fold->armed || fold->armedDepth != depth || fold->armedBacktracking != backtracking)
    {
        return ANTLR3_FALSE;
    }
    fold->armed = ANTLR3_FALSE;
    return ANTLR3_TRUE;
}

void
vostrelFoldSuspend(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking, ANTLR3_UINT32 mode)
{
    fold->suspended             = ANTLR3_TRUE;
    fold->suspendedDepth        = depth;
    fold->suspendedBacktracking = backtracking;
    fold->suspendedMode         = mode;
    fold->suspendedTree         = NULL;
    fold->deferring             = ANTLR3_TRUE;
    fold->deferredCount         = 0;
}

void
vostrelFoldDefer(VostrelFold *fold, ANTLR3_UINT32 rule, ANTLR3_UINT32 depth, ANTLR3_MARKER start,
                 ANTLR3_BOOLEAN failed)
{
    VostrelMemoKey *key;

    if (failed || fold->deferredCount == VOSTREL_FOLD_KEYS)
    {
        return;
    }
    key        = &fold->deferred[fold->deferredCount++];
    key->rule  = rule;
    key->depth = depth;
    key->start = start;
}

ANTLR3_BOOLEAN
vostrelFoldTake(VostrelFold *fold, ANTLR3_UINT32 lowest, ANTLR3_UINT32 backtracking, VostrelFoldLevel *level)
{
    ANTLR3_BOOLEAN ours = fold->suspended && fold->suspendedBacktracking == backtracking
                       && (fold->suspendedDepth == lowest || fold->suspendedDepth == lowest + 1);
    ANTLR3_UINT32  i;

    level->keyCount = 0;
    if (ours)
    {
        level->mode = fold->suspendedMode;
        level->node = fold->suspendedTree;
        for (i = 0; i < fold->deferredCount; i++)
        {
            if (fold->deferred[i].depth + 1 >= lowest)
            {
                level->keys[level->keyCount++] = fold->deferred[i];
            }
        }
    }
    fold->suspended     = ANTLR3_FALSE;
    fold->suspendedTree = NULL;
    fold->deferring     = ANTLR3_FALSE;
    fold->deferredCount = 0;
    return ours;
}

void
vostrelFoldInit(VostrelFoldStack *stack)
{
    stack->levels = stack->inline_;
    stack->count  = 0;
    stack->size   = VOSTREL_FOLD_INLINE;
}

ANTLR3_BOOLEAN
vostrelFoldReserve(VostrelFoldStack *stack)
{
    VostrelFoldLevel *levels;

    if (stack->count < stack->size)
    {
        return ANTLR3_TRUE;
    }
    levels = (VostrelFoldLevel *)grown(stack->levels, stack->inline_, stack->size, sizeof *levels);
    if (levels == NULL)
    {
        return ANTLR3_FALSE;
    }
    stack->levels = levels;
    stack->size *= 2;
    return ANTLR3_TRUE;
}

void
vostrelFoldRelease(VostrelFoldStack *stack)
{
    if (stack->levels != stack->inline_)
    {
        ANTLR3_FREE(stack->levels);
    }
    vostrelFoldInit(stack);
}

/* A tree made while the operand was open ends where the operand does. */
static void
endTreeAt(pANTLR3_BASE_TREE tree, pANTLR3_COMMON_TOKEN stop)
{
    if (tree != NULL && stop != NULL)
    {
        ((pANTLR3_COMMON_TREE)tree->super)->stopIndex = stop->getTokenIndex(stop);
    }
}

void
vostrelFoldFinish(pANTLR3_PARSER parser, const VostrelFoldLevel *level)
{
    pANTLR3_TOKEN_STREAM ts = parser->tstream;
    ANTLR3_UINT32        i;

    if (parser->rec->state->backtracking > 0)
    {
        for (i = 0; i < level->keyCount; i++)
        {
            vostrelMemoLeave(parser, level->keys[i].rule, level->keys[i].start);
        }
        return;
    }
    endTreeAt(level->node, ts->_LT(ts, -1));
    endTreeAt(level->item, ts->_LT(ts, -1));
}
