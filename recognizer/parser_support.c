#include <string.h>

#include "vostrel_recognizer.h"

/* The runtime's own steps, kept for everything the replacements pass on.
 * They are the same functions for every parser, so one copy serves all. */
static void (*runtimeDisplayRecognitionError)(pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *);
static void (*runtimeAddChild)(pANTLR3_BASE_TREE_ADAPTOR, void *, void *);
static void *(*runtimeRulePostProcessing)(pANTLR3_BASE_TREE_ADAPTOR, void *);

/* The runtime's display of a mismatched set loads the expected set into a
 * bit set it never frees, leaking memory with every such report. This
 * prints the same report without it; the generated code never records an
 * expected set, so the report is the runtime's "nothing expected" text. */
static void
displayErrorWithoutLeak(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *tokenNames)
{
    pANTLR3_EXCEPTION    ex = recognizer->state->exception;
    pANTLR3_COMMON_TOKEN token;
    pANTLR3_STRING       text;

    if (ex->type == VOSTREL_NESTING_EXCEPTION)
    {
        vostrelNestingDisplay(ex);
        return;
    }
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
        ANTLR3_FPRINTF(stderr, "%s(", ex->streamName->to8(ex->streamName)->chars);
    }
    ANTLR3_FPRINTF(stderr, "%d) ", ex->line);
    ANTLR3_FPRINTF(stderr, " : error %d : %s", ex->type, (pANTLR3_UINT8)ex->message);
    ANTLR3_FPRINTF(stderr, ", at offset %d", ex->charPositionInLine);
    if (token->type == ANTLR3_TOKEN_EOF)
    {
        ANTLR3_FPRINTF(stderr, ", at <EOF>");
    }
    else
    {
        text = token->toString(token);
        ANTLR3_FPRINTF(stderr, "\n    near %s\n    ",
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

/* Nothing but the empty root is asked of it: every other tree step is
 * skipped while speculating. */
static void *
noSpeculativeRoot(pANTLR3_BASE_TREE_ADAPTOR adaptor)
{
    (void)adaptor;
    return NULL;
}

ANTLR3_TREE_ADAPTOR vostrelSpeculationAdaptor = { .nilNode = noSpeculativeRoot };

void
vostrelParserAbandon(pANTLR3_VECTOR_FACTORY vectors, pANTLR3_BASE_TREE_ADAPTOR adaptor)
{
    if (vectors != NULL)
    {
        vectors->close(vectors);
    }
    if (adaptor != NULL)
    {
        adaptor->free(adaptor);
    }
}

void
vostrelParserInstall(pANTLR3_PARSER parser, pANTLR3_BASE_TREE_ADAPTOR adaptor)
{
    runtimeDisplayRecognitionError = parser->rec->displayRecognitionError;
    parser->rec->displayRecognitionError = displayErrorWithoutLeak;
    runtimeAddChild = adaptor->addChild;
    runtimeRulePostProcessing = adaptor->rulePostProcessing;
    adaptor->addChild = addChildReusingRoots;
    adaptor->rulePostProcessing = rulePostProcessingReusingRoots;
}

/* Memoization while speculating. The generated rules store an outcome
 * only when they succeed, so a failed attempt was parsed again by every
 * enclosing attempt: nested constructs with a late error cost exponential
 * time. A rule entered while speculating is therefore recorded as failed
 * at once, and its success, if it gets that far, overwrites the record on
 * the way out. (The runtime's trie cannot hold the key 0, so nothing at
 * the first token is ever answered from the memo; error counts after a
 * recovery there depend on it, so it stays that way.) */
ANTLR3_BOOLEAN
vostrelMemoEnter(pANTLR3_PARSER parser, ANTLR3_UINT32 rule)
{
    pANTLR3_BASE_RECOGNIZER rec = parser->rec;
    ANTLR3_BOOLEAN          failed;

    if (rec->alreadyParsedRule(rec, rule))
    {
        return ANTLR3_TRUE;
    }
    failed = rec->state->failed;
    rec->state->failed = ANTLR3_TRUE;
    rec->memoize(rec, rule, parser->tstream->istream->index(parser->tstream->istream));
    rec->state->failed = failed;
    return ANTLR3_FALSE;
}

/* The runtime's memo keeps the first outcome stored for a position; the
 * stop index of a success replaces the failure recorded on entry. */
void
vostrelMemoLeave(pANTLR3_PARSER parser, ANTLR3_UINT32 rule, ANTLR3_MARKER start)
{
    pANTLR3_INT_TRIE   memo = parser->rec->state->ruleMemo;
    pANTLR3_TRIE_ENTRY rules;
    pANTLR3_TRIE_ENTRY entry;
    pANTLR3_INT_TRIE   starts;

    if (parser->rec->state->failed || memo == NULL)
    {
        return;
    }
    rules = memo->get(memo, (ANTLR3_INTKEY)rule);
    if (rules == NULL)
    {
        return;
    }
    starts = (pANTLR3_INT_TRIE)rules->data.ptr;
    entry  = starts->get(starts, (ANTLR3_INTKEY)start);
    if (entry != NULL)
    {
        entry->data.ptr = ANTLR3_FUNC_PTR(parser->tstream->istream->index(parser->tstream->istream) - 1);
    }
}

/* The memo of a rule that matches exactly one token when it succeeds: its
 * outcome at a position is all there is to keep, two bits per token index
 * (unknown, failed, matched) in place of the runtime's trie entries, which
 * cost far more than the rule. A hit still answers from the memo rather
 * than matching again: a match ends the recognizer's error recovery and a
 * memo hit does not, which decides whether a later error is reported. */
enum { TOKEN_MEMO_UNKNOWN = 0, TOKEN_MEMO_FAILED = 1, TOKEN_MEMO_MATCHED = 2 };

typedef struct {
    ANTLR3_MARKER size; /* token indexes covered */
    ANTLR3_UINT8 *outcomes;
} VostrelTokenMemo;

static void ANTLR3_CDECL
freeTokenMemo(void *p)
{
    VostrelTokenMemo *m = (VostrelTokenMemo *)p;

    ANTLR3_FREE(m->outcomes);
    ANTLR3_FREE(m);
}

/* The rule's memo, kept in the runtime's memo under the rule's number so
 * that it goes when that does; null when memory runs out. */
static VostrelTokenMemo *
tokenMemoOf(pANTLR3_BASE_RECOGNIZER rec, ANTLR3_UINT32 rule, ANTLR3_BOOLEAN make)
{
    pANTLR3_INT_TRIE   memo = rec->state->ruleMemo;
    pANTLR3_TRIE_ENTRY entry;
    VostrelTokenMemo  *m;

    if (memo == NULL)
    {
        return NULL;
    }
    entry = memo->get(memo, (ANTLR3_INTKEY)rule);
    if (entry != NULL || !make)
    {
        return entry == NULL ? NULL : (VostrelTokenMemo *)entry->data.ptr;
    }
    m = (VostrelTokenMemo *)ANTLR3_CALLOC(1, sizeof(VostrelTokenMemo));
    if (m == NULL)
    {
        return NULL;
    }
    if (!memo->add(memo, (ANTLR3_INTKEY)rule, ANTLR3_HASH_TYPE_STR, 0, m, freeTokenMemo))
    {
        ANTLR3_FREE(m);
        return NULL;
    }
    return m;
}

static ANTLR3_UINT32
tokenOutcome(const VostrelTokenMemo *m, ANTLR3_MARKER index)
{
    return index < m->size ? (m->outcomes[index >> 2] >> ((index & 3) << 1)) & 3 : TOKEN_MEMO_UNKNOWN;
}

static void
setTokenOutcome(VostrelTokenMemo *m, ANTLR3_MARKER index, ANTLR3_UINT32 outcome)
{
    if (index >= m->size)
    {
        ANTLR3_MARKER size = m->size == 0 ? 1024 : m->size;
        ANTLR3_UINT8 *grown;

        while (size <= index)
        {
            size *= 2;
        }
        grown = (ANTLR3_UINT8 *)ANTLR3_REALLOC(m->outcomes, (ANTLR3_UINT32)(size >> 2));
        if (grown == NULL)
        {
            return;
        }
        memset(grown + (m->size >> 2), 0, (size_t)((size - m->size) >> 2));
        m->outcomes = grown;
        m->size     = size;
    }
    m->outcomes[index >> 2] = (ANTLR3_UINT8)((m->outcomes[index >> 2] & ~(3u << ((index & 3) << 1)))
                                             | (outcome << ((index & 3) << 1)));
}

/* As vostrelMemoEnter, position 0 included, which is never answered. */
ANTLR3_BOOLEAN
vostrelTokenMemoEnter(pANTLR3_PARSER parser, ANTLR3_UINT32 rule)
{
    pANTLR3_BASE_RECOGNIZER rec = parser->rec;
    pANTLR3_INT_STREAM      is  = parser->tstream->istream;
    ANTLR3_MARKER           index = is->index(is);
    VostrelTokenMemo       *m;

    if (index == 0 || (m = tokenMemoOf(rec, rule, ANTLR3_TRUE)) == NULL)
    {
        return ANTLR3_FALSE;
    }
    switch (tokenOutcome(m, index))
    {
    case TOKEN_MEMO_FAILED:
        rec->state->failed = ANTLR3_TRUE;
        return ANTLR3_TRUE;
    case TOKEN_MEMO_MATCHED:
        /* Where the match would leave the input. */
        is->consume(is);
        return ANTLR3_TRUE;
    default:
        setTokenOutcome(m, index, TOKEN_MEMO_FAILED);
        return ANTLR3_FALSE;
    }
}

void
vostrelTokenMemoLeave(pANTLR3_PARSER parser, ANTLR3_UINT32 rule, ANTLR3_MARKER start)
{
    VostrelTokenMemo *m;

    if (parser->rec->state->failed || start == 0 || (m = tokenMemoOf(parser->rec, rule, ANTLR3_FALSE)) == NULL)
    {
        return;
    }
    setTokenOutcome(m, start, TOKEN_MEMO_MATCHED);
}
