/* The loop of rule query_tail, included into the generated parser's
 * members: a chain of set operators in a loop, at a depth that does not
 * grow with the chain (vostrel_recognizer.h, "Chains folded to the
 * right").
 *
 * A chain nests to the right: the operand of each union_clause is a
 * select_statement or subquery that takes the operators after it, so the
 * grammar reads the chain a few rule calls deeper per operator. Here the
 * operand of a union_clause is read only as far as its tail (the set
 * operators, FOR UPDATE and ORDER BY after it); there it stops and leaves
 * the tail to the union_clause, whose query_tail reads it in a loop: any
 * number of set operators, then FOR UPDATE, ORDER BY and FOR UPDATE, each
 * taken when it parses (unionAhead, forUpdateAhead and orderByAhead below,
 * which select_statement and subquery use for the tail of a whole query),
 * for that operand and, in a stack, for every operand chained to its
 * right: the union_clauses it calls leave their operands open in turn, the
 * innermost is finished first, and its trees go to the node the recursion
 * would have added them to. The decisions are the grammar's, predicates
 * and all, but while speculating, where only the outcome counts, an
 * operator is tried at once (its failure ends the loop) rather than
 * speculated a second time, which would nest once per operator again.
 *
 * A parenthesised operand whose query is not parenthesised itself is
 * strict while speculating: subquery's first form, which its predicate
 * takes with every clause after the parenthesis read greedily, is the only
 * one that parses such an operand, so a tail clause that begins but does
 * not parse fails the operand, and with it a strict operand around it. */
#ifndef VOSTREL_QUERY_TAIL_H
#define VOSTREL_QUERY_TAIL_H

/* Words by the names of query_lookahead.h, included before. */
static ANTLR3_BOOLEAN
isSetOperator(ANTLR3_UINT32 type)
{
    return type == QL_UNION || type == QL_INTERSECT || type == QL_MINUS;
}

/* What may follow a step of the loop, for the runtime's recovery, which
 * does not run here: the loop takes only steps it has seen parse. */
#define QT_BIT(type, word) ((type) / 64 == (word) ? ANTLR3_UINT64_LIT(1) << ((type) % 64) : 0)
#define QT_WORD(word)                                                                              \
    (QT_BIT(ANTLR3_EOR_TOKEN_TYPE, word) | QT_BIT(QL_FOR, word) | QT_BIT(QL_INTERSECT, word)       \
     | QT_BIT(QL_MINUS, word) | QT_BIT(QL_ORDER, word) | QT_BIT(QL_UNION, word))
static ANTLR3_BITWORD     queryTailFollowBits[] = {QT_WORD(0), QT_WORD(1), QT_WORD(2), QT_WORD(3)};
static ANTLR3_BITSET_LIST queryTailFollow       = {queryTailFollowBits, 4};

#define QT_DEPTH() (FOLLOWSTACK->vector->count)

/* Who the operand rules are to those they call. */
enum
{
    QT_UNION_CLAUSE = 1, /* a union_clause: its select_statement is an operand */
    QT_OPERAND           /* an operand select_statement: its subquery is the one that stops */
};

/* union_clause: whether query_tail's loop called it, so that it leaves
 * the tail of its operand to that loop. */
static ANTLR3_BOOLEAN
unionLooped(pOracleSQLParser ctx)
{
    vostrelFoldPlace(&ctx->vostrelFold, QT_DEPTH(), BACKTRACKING, QT_UNION_CLAUSE);
    return vostrelFoldLooped(&ctx->vostrelFold, QT_DEPTH(), BACKTRACKING);
}

/* select_statement: whether it is the operand of a union_clause. */
static ANTLR3_BOOLEAN
unionOperand(pOracleSQLParser ctx)
{
    if (!vostrelFoldCalledBy(&ctx->vostrelFold, QT_DEPTH(), BACKTRACKING, QT_UNION_CLAUSE))
    {
        return ANTLR3_FALSE;
    }
    vostrelFoldPlace(&ctx->vostrelFold, QT_DEPTH(), BACKTRACKING, QT_OPERAND);
    return ANTLR3_TRUE;
}

/* subquery: whether it is the query of an operand select_statement. */
static ANTLR3_BOOLEAN
selectOperand(pOracleSQLParser ctx)
{
    return vostrelFoldCalledBy(&ctx->vostrelFold, QT_DEPTH(), BACKTRACKING, QT_OPERAND);
}

/* select_statement, at its end: the tree of an operand, for the loop that
 * adds the operand's tail to it. */
static void
operandBuilt(pOracleSQLParser ctx, ANTLR3_BOOLEAN operand, pANTLR3_BASE_TREE tree)
{
    if (operand)
    {
        ctx->vostrelFold.suspendedTree = tree;
    }
}

/* Speculates one rule as a syntactic predicate does. */
#define QT_SPECULATION(name, rule)                    \
    static ANTLR3_BOOLEAN name(pOracleSQLParser ctx)  \
    {                                                 \
        ANTLR3_MARKER  start;                         \
        ANTLR3_BOOLEAN success;                       \
                                                      \
        BACKTRACKING++;                               \
        start = MARK();                               \
        FOLLOWPUSH(queryTailFollow);                  \
        rule(ctx);                                    \
        FOLLOWPOP();                                  \
        success = !(FAILEDFLAG);                      \
        REWIND(start);                                \
        BACKTRACKING--;                               \
        FAILEDFLAG = ANTLR3_FALSE;                    \
        return success;                               \
    }
QT_SPECULATION(unionAhead, union_clause)
QT_SPECULATION(forUpdateAhead, for_update_clause)
QT_SPECULATION(orderByAhead, order_by_clause)

/* How a step ended. */
enum
{
    QT_DONE,   /* it parsed */
    QT_FAILED, /* speculating: it did not parse */
    QT_STOP    /* the nesting limit is ending the parse: leave at once */
};

static int
stepOutcome(pOracleSQLParser ctx)
{
    return ctx->vostrelNesting.tripped || HASEXCEPTION() ? QT_STOP : HASFAILED() ? QT_FAILED : QT_DONE;
}

/* Adds a step's tree to the operand's node. */
static void
addTo(pOracleSQLParser ctx, VostrelFoldLevel *level, pANTLR3_BASE_TREE tree)
{
    if (BACKTRACKING == 0)
    {
        ADAPTOR->addChild(ADAPTOR, level->node, tree);
    }
}

/* The operator ahead and its operand, for the innermost open operand:
 * QT_DONE when the loop took them (and the operand is open in turn), the
 * end of that operand's loop otherwise. */
static int
setOperation(pOracleSQLParser ctx, VostrelFoldStack *stack)
{
    VostrelFold                        *fold  = &ctx->vostrelFold;
    ANTLR3_UINT32                       depth = QT_DEPTH();
    ANTLR3_MARKER                       mark  = 0;
    ANTLR3_BOOLEAN                      room;
    OracleSQLParser_union_clause_return item;
    VostrelFoldLevel                    operand;
    int                                 outcome;

    if (BACKTRACKING == 0 ? !unionAhead(ctx) : ANTLR3_FALSE)
    {
        return QT_FAILED;
    }
    if (BACKTRACKING > 0)
    {
        mark = MARK();
    }
    /* Without room for its operand the union_clause finishes the operand
     * itself. */
    room = vostrelFoldReserve(stack);
    if (room)
    {
        vostrelFoldArm(fold, depth + 1, BACKTRACKING);
    }
    FOLLOWPUSH(queryTailFollow);
    item = union_clause(ctx);
    FOLLOWPOP();
    fold->armed = ANTLR3_FALSE;
    outcome     = stepOutcome(ctx);
    if (outcome == QT_FAILED)
    {
        REWIND(mark);
        FAILEDFLAG = ANTLR3_FALSE;
    }
    if (outcome != QT_DONE)
    {
        return outcome;
    }
    addTo(ctx, &stack->levels[stack->count - 1], item.tree);
    if (room && vostrelFoldTake(fold, depth + 2, BACKTRACKING, &operand))
    {
        operand.mark  = mark;
        operand.ended = ANTLR3_FALSE;
        operand.item  = item.tree;
        stack->levels[stack->count++] = operand;
    }
    return QT_DONE;
}

/* One clause after an operand's set operators, taken when it parses, or,
 * in a strict operand, whenever it begins there. */
#define QT_CLAUSE(rule, ahead, greedy)                    \
    do                                                    \
    {                                                     \
        OracleSQLParser_##rule##_return clause;           \
                                                          \
        if (!(greedy) && !ahead(ctx))                     \
        {                                                 \
            break;                                        \
        }                                                 \
        FOLLOWPUSH(queryTailFollow);                      \
        clause = rule(ctx);                               \
        FOLLOWPOP();                                      \
        if ((outcome = stepOutcome(ctx)) != QT_DONE)      \
        {                                                 \
            return outcome;                               \
        }                                                 \
        addTo(ctx, level, clause.tree);                   \
    } while (0)

/* FOR UPDATE, ORDER BY and FOR UPDATE again, after an operand's loop. */
static int
closingClauses(pOracleSQLParser ctx, VostrelFoldLevel *level)
{
    ANTLR3_BOOLEAN strict = level->mode != 0;
    int            outcome;

    if (LA(1) == QL_FOR && (!strict || LA(2) == QL_UPDATE))
    {
        QT_CLAUSE(for_update_clause, forUpdateAhead, ANTLR3_FALSE);
    }
    if (LA(1) == QL_ORDER)
    {
        QT_CLAUSE(order_by_clause, orderByAhead, strict);
    }
    if (LA(1) == QL_FOR)
    {
        QT_CLAUSE(for_update_clause, forUpdateAhead, strict);
    }
    return QT_DONE;
}

/* The innermost open operand did not parse (only strict ones fail, and
 * only while speculating): back to its operator, whose union_clause did
 * not parse either; this ends the loop of the operand before it, or fails
 * it too when it is strict. False when the first operand failed. */
static ANTLR3_BOOLEAN
failOperand(pOracleSQLParser ctx, VostrelFoldStack *stack)
{
    VostrelFoldLevel *level;

    for (;;)
    {
        if (stack->count == 1)
        {
            FAILEDFLAG = ANTLR3_TRUE;
            return ANTLR3_FALSE;
        }
        level = &stack->levels[--stack->count];
        REWIND(level->mark);
        FAILEDFLAG = ANTLR3_FALSE;
        level      = &stack->levels[stack->count - 1];
        level->ended = ANTLR3_TRUE;
        if (level->mode == 0)
        {
            return ANTLR3_TRUE;
        }
    }
}

/* The tail of the operand just read by the calling union_clause, and of
 * every operand chained to its right. */
static void
queryTailLoop(pOracleSQLParser ctx)
{
    VostrelFoldStack  stack;
    VostrelFoldLevel *level;
    int               outcome;

    vostrelFoldInit(&stack);
    level = &stack.levels[0];
    if (!vostrelFoldTake(&ctx->vostrelFold, QT_DEPTH(), BACKTRACKING, level))
    {
        /* The operand was answered from the memo, whole. */
        return;
    }
    level->mark  = 0;
    level->ended = ANTLR3_FALSE;
    level->item  = NULL;
    stack.count  = 1;
    for (;;)
    {
        level   = &stack.levels[stack.count - 1];
        outcome = !level->ended && isSetOperator(LA(1)) ? setOperation(ctx, &stack) : QT_FAILED;
        if (outcome == QT_DONE)
        {
            continue;
        }
        if (outcome == QT_STOP)
        {
            break;
        }
        level        = &stack.levels[stack.count - 1];
        level->ended = ANTLR3_TRUE;
        /* A strict operand's loop takes every set operator. */
        outcome = level->mode != 0 && isSetOperator(LA(1)) ? QT_FAILED : closingClauses(ctx, level);
        if (outcome == QT_STOP)
        {
            break;
        }
        if (outcome == QT_FAILED)
        {
            if (!failOperand(ctx, &stack))
            {
                break;
            }
            continue;
        }
        vostrelFoldFinish(ctx->pParser, level);
        if (--stack.count == 0)
        {
            break;
        }
    }
    vostrelFoldRelease(&stack);
}

/* query_tail: an operand stops at its tail (`operand`), or a union_clause
 * has its operand's tail read. */
static void
queryTail(pOracleSQLParser ctx, ANTLR3_BOOLEAN operand, ANTLR3_BOOLEAN strict)
{
    if (operand)
    {
        vostrelFoldSuspend(&ctx->vostrelFold, QT_DEPTH() - 1, BACKTRACKING, strict ? 1 : 0);
        return;
    }
    queryTailLoop(ctx);
}

#endif
