/* Chains folded to the right (vostrel_recognizer.h). */
#include <stdint.h>
#include <string.h>

#include "vostrel_recognizer.h"

void
vostrelFoldStart(VostrelFold *fold)
{
    memset(fold, 0, sizeof *fold);
}

void
vostrelFoldPlace(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking, ANTLR3_UINT32 role)
{
    VostrelFoldCaller *caller;

    if (fold->callerCount == VOSTREL_FOLD_CALLERS)
    {
        return;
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
    VostrelFoldLevel *grown;
    size_t            size;

    if (stack->count < stack->size)
    {
        return ANTLR3_TRUE;
    }
    size = (size_t)stack->size * 2;
    if (size > UINT32_MAX / sizeof *grown)
    {
        return ANTLR3_FALSE;
    }
    grown = (VostrelFoldLevel *)(stack->levels == stack->inline_
                                     ? ANTLR3_MALLOC(size * sizeof *grown)
                                     : ANTLR3_REALLOC(stack->levels, (ANTLR3_UINT32)(size * sizeof *grown)));
    if (grown == NULL)
    {
        return ANTLR3_FALSE;
    }
    if (stack->levels == stack->inline_)
    {
        memcpy(grown, stack->inline_, sizeof stack->inline_);
    }
    stack->levels = grown;
    stack->size   = (ANTLR3_UINT32)size;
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
