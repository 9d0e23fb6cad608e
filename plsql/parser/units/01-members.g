
@parser::includes {
#include <string.h>
#include <strings.h>
}

// The constructor, which installs the error display, comes before the
// members in the generated code.
@parser::postinclude {
static void displayErrorWithoutLeak(pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *);
/* The runtime's own display, for every report but the one replaced. */
static void (*runtimeDisplayRecognitionError)(pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *);
static void addChildReusingRoots(pANTLR3_BASE_TREE_ADAPTOR, void *, void *);
static void *rulePostProcessingReusingRoots(pANTLR3_BASE_TREE_ADAPTOR, void *);
static void (*runtimeAddChild)(pANTLR3_BASE_TREE_ADAPTOR, void *, void *);
static void *(*runtimeRulePostProcessing)(pANTLR3_BASE_TREE_ADAPTOR, void *);
}

@parser::members {

/* Literal keywords become reserved words, but only in the parse proper:
 * a token seen while speculating must look exactly as the lexer made it. */
static void
markReserved(pOraclePLSQLParser ctx, pANTLR3_COMMON_TOKEN tok)
{
    if (BACKTRACKING == 0 && tok != NULL)
    {
        tok->setType(tok, T_RESERVED);
        tok->user1 = T_RESERVED;
    }
}

/* Name tokens carry what they denote and how they are used. */
static void
markName(pOraclePLSQLParser ctx, pANTLR3_COMMON_TOKEN tok, int kind, int usage)
{
    if (BACKTRACKING == 0 && tok != NULL)
    {
        tok->user1 = (ANTLR3_UINT32)kind;
        tok->user2 = (ANTLR3_UINT32)usage;
    }
}


/* The runtime's display of a mismatched set loads the expected set into a
 * bit set it never frees, leaking memory with every such report. This
 * prints the same report without it; the generated code never records an
 * expected set, so the report is the runtime's "nothing expected" text.
 * (A backslash keeps the generator from reading a format as a template.) */
static void
displayErrorWithoutLeak(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *tokenNames)
{
    pANTLR3_EXCEPTION    ex = recognizer->state->exception;
    pANTLR3_COMMON_TOKEN token;
    pANTLR3_STRING       text;

    if (ex->type != ANTLR3_MISMATCHED_SET_EXCEPTION || ex->expectingSet != NULL
        || recognizer->type != ANTLR3_TYPE_PARSER)
    {
        runtimeDisplayRecognitionError(recognizer, tokenNames);
        return;
    }
    token = (pANTLR3_COMMON_TOKEN)ex->token;
    if (ex->streamName == NULL)
    {
        ANTLR3_FPRINTF(stderr, token->type == ANTLR3_TOKEN_EOF ? "-end of input-(" : "-unknown source-(");
    }
    else
    {
        ANTLR3_FPRINTF(stderr, "\%s(", ex->streamName->to8(ex->streamName)->chars);
    }
    ANTLR3_FPRINTF(stderr, "\%d) ", ex->line);
    ANTLR3_FPRINTF(stderr, " : error \%d : \%s", ex->type, (pANTLR3_UINT8)ex->message);
    ANTLR3_FPRINTF(stderr, ", at offset \%d", ex->charPositionInLine);
    if (token->type == ANTLR3_TOKEN_EOF)
    {
        ANTLR3_FPRINTF(stderr, ", at <EOF>");
    }
    else
    {
        text = token->toString(token);
        ANTLR3_FPRINTF(stderr, "\n    near \%s\n    ",
                       text == NULL ? (pANTLR3_UINT8)"<no text for the token>" : text->chars);
    }
    ANTLR3_FPRINTF(stderr, " : unexpected input...\n  expected one of : ");
    ANTLR3_FPRINTF(stderr, "Actually dude, we didn't seem to be expecting anything here, or at least\n");
    ANTLR3_FPRINTF(stderr, "I could not work out what I was expecting, like so many of us these days!\n");
}

/* Every rule starts an empty root, and most of them end up holding nothing
 * or hand their children on to the caller's root. The runtime gives back to
 * its tree factory only a root that held a single child; these two give back
 * the empty ones and those whose children were moved, so that memory does
 * not grow by several nodes per token. */
static void
addChildReusingRoots(pANTLR3_BASE_TREE_ADAPTOR adaptor, void *t, void *child)
{
    pANTLR3_BASE_TREE c = (pANTLR3_BASE_TREE)child;

    runtimeAddChild(adaptor, t, child);
    /* Its children were moved, vector and all: nothing refers to it now. */
    if (t != NULL && c != NULL && c->isNilNode(c) && c->children == NULL)
    {
        c->reuse(c);
    }
}

static void *
rulePostProcessingReusingRoots(pANTLR3_BASE_TREE_ADAPTOR adaptor, void *root)
{
    pANTLR3_BASE_TREE r = (pANTLR3_BASE_TREE)root;

    if (r != NULL && r->isNilNode(r) && (r->children == NULL || r->getChildCount(r) == 0))
    {
        r->reuse(r);
        return NULL;
    }
    return runtimeRulePostProcessing(adaptor, root);
}

/* While speculating no tree is built, yet every rule still starts an empty
 * root, and the tree factory kept each one until the parser was freed: half
 * of all the nodes a parse made. A speculating rule sees an adaptor that
 * makes no root; nothing else of it is used, since every other tree step
 * is skipped while speculating. */
static void *
noSpeculativeRoot(pANTLR3_BASE_TREE_ADAPTOR adaptor)
{
    (void)adaptor;
    return NULL;
}

static ANTLR3_TREE_ADAPTOR speculationAdaptor = { .nilNode = noSpeculativeRoot };

#undef ADAPTOR
#define ADAPTOR (BACKTRACKING > 0 ? &speculationAdaptor : ctx->adaptor)

/* Memoization while speculating. The generated rules store an outcome
 * only when they succeed, so a failed attempt was parsed again by every
 * enclosing attempt: nested constructs with a late error cost exponential
 * time. A rule entered while speculating is therefore recorded as failed
 * at once, and its success, if it gets that far, overwrites the record on
 * the way out. */
static ANTLR3_BOOLEAN
memoEnter(pOraclePLSQLParser ctx, ANTLR3_UINT32 rule)
{
    ANTLR3_BOOLEAN failed;

    if (RECOGNIZER->alreadyParsedRule(RECOGNIZER, rule))
    {
        return ANTLR3_TRUE;
    }
    failed = FAILEDFLAG;
    FAILEDFLAG = ANTLR3_TRUE;
    RECOGNIZER->memoize(RECOGNIZER, rule, INDEX());
    FAILEDFLAG = failed;
    return ANTLR3_FALSE;
}

/* The runtime's memo keeps the first outcome stored for a position; the
 * stop index of a success replaces the failure recorded on entry. */
static void
memoLeave(pOraclePLSQLParser ctx, ANTLR3_UINT32 rule, ANTLR3_MARKER start)
{
    pANTLR3_TRIE_ENTRY rules = RULEMEMO->get(RULEMEMO, (ANTLR3_INTKEY)rule);
    pANTLR3_TRIE_ENTRY entry;

    if (FAILEDFLAG || rules == NULL)
    {
        return;
    }
    entry = ((pANTLR3_INT_TRIE)rules->data.ptr)->get((pANTLR3_INT_TRIE)rules->data.ptr, (ANTLR3_INTKEY)start);
    if (entry != NULL)
    {
        entry->data.ptr = ANTLR3_FUNC_PTR(INDEX() - 1);
    }
}

/* A rule answered from the memo returns at once; the generated code sets
 * only its start, so the stop and tree it hands back are cleared here too
 * rather than left as whatever the stack held. */
#undef HAVEPARSEDRULE
#define HAVEPARSEDRULE(r) \
    (memoEnter(ctx, (r)) ? (retval.stop = NULL, retval.tree = NULL, ANTLR3_TRUE) : ANTLR3_FALSE)

#undef MEMOIZE
#define MEMOIZE(ri, si) memoLeave(ctx, (ri), (si))

}
