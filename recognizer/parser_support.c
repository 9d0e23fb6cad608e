#include <stdint.h>
#include <string.h>

#include "reports.h"
#include "vostrel_recognizer.h"

/* The runtime's own steps, kept for everything the replacements pass on.
 * They are the same functions for every parser, so one copy serves all. */
static void (*runtimeDisplayRecognitionError)(pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *);
static void *(*runtimeRecoverFromMismatchedToken)(pANTLR3_BASE_RECOGNIZER, ANTLR3_UINT32, pANTLR3_BITSET_LIST);
static void *(*runtimeRecoverFromMismatchedSet)(pANTLR3_BASE_RECOGNIZER, pANTLR3_BITSET_LIST);

/* The runtime's single-token recovery (an unwanted token dropped, a missing
 * one made up, or neither) records the error in the state's exception only
 * when there is none; after the first error of a parse there always is, so
 * every later one was reported with the first one's line, offset and token.
 * Each mismatch gets a record of its own here, made as the runtime makes
 * the first; an error raised and not yet recovered from is this one. The
 * runtime chains the records and frees them with the parser. (A match that
 * fails while speculating returns before any recovery: nothing is made.) */
static void
recordMismatch(pANTLR3_BASE_RECOGNIZER recognizer)
{
    if (recognizer->state->exception == NULL || !recognizer->state->error)
    {
        antlr3RecognitionExceptionNew(recognizer);
    }
}

static void *
recoverFromMismatchedToken(pANTLR3_BASE_RECOGNIZER recognizer, ANTLR3_UINT32 ttype, pANTLR3_BITSET_LIST follow)
{
    recordMismatch(recognizer);
    return runtimeRecoverFromMismatchedToken(recognizer, ttype, follow);
}

static void *
recoverFromMismatchedSet(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_BITSET_LIST follow)
{
    recordMismatch(recognizer);
    return runtimeRecoverFromMismatchedSet(recognizer, follow);
}

/* The runtime's display of a mismatched set loads the expected set into a
 * bit set it never frees, leaking memory with every such report. This
 * prints the same report without it; the generated code never records an
 * expected set, so the report is the runtime's "nothing expected" text. */
static void
displayMismatchedSet(pANTLR3_BASE_RECOGNIZER recognizer)
{
    pANTLR3_EXCEPTION    ex = recognizer->state->exception;
    pANTLR3_COMMON_TOKEN token = (pANTLR3_COMMON_TOKEN)ex->token;
    pANTLR3_STRING       text;

    ANTLR3_FPRINTF(stderr, "%s(", vostrelReportSource(recognizer));
    ANTLR3_FPRINTF(stderr, "%d) ", ex->line);
    ANTLR3_FPRINTF(stderr, " : error %d : %s", ex->type, (pANTLR3_UINT8)ex->message);
    ANTLR3_FPRINTF(stderr, ", at offset %d", ex->charPositionInLine);
    if (token->type == ANTLR3_TOKEN_EOF)
    {
        ANTLR3_FPRINTF(stderr, ", at <EOF>");
    }
    else
    {
        text = vostrelDescribeToken(token);
        ANTLR3_FPRINTF(stderr, "\n    near %s\n    ",
                       text == NULL ? (pANTLR3_UINT8)"<no text for the token>" : text->chars);
    }
    ANTLR3_FPRINTF(stderr, " : unexpected input...\n  expected one of : ");
    ANTLR3_FPRINTF(stderr, "Actually dude, we didn't seem to be expecting anything here, or at least\n");
    ANTLR3_FPRINTF(stderr, "I could not work out what I was expecting, like so many of us these days!\n");
}

/* Every parser report: the first hundred of a parse are shown (the count
 * goes on), each token described by its offsets in the input. A host that
 * installs its own display receives every report. */
static void
displayParserError(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *tokenNames)
{
    pANTLR3_EXCEPTION ex = recognizer->state->exception;

    if (!vostrelReportShown(recognizer, "syntax"))
    {
        return;
    }
    if (ex->type == VOSTREL_NESTING_EXCEPTION)
    {
        vostrelNestingDisplay(ex);
    }
    else if (ex->type == ANTLR3_MISMATCHED_SET_EXCEPTION && ex->expectingSet == NULL
             && recognizer->type == ANTLR3_TYPE_PARSER)
    {
        displayMismatchedSet(recognizer);
    }
    else
    {
        vostrelDisplayDescribingTokens(recognizer, tokenNames, runtimeDisplayRecognitionError);
    }
}

/* Child lists.
 *
 * Every rule starts an empty root; most of them end up holding nothing or
 * hand their children on, as a flat list, to the caller's root. The
 * runtime copies such a list into a root that already holds children, one
 * child at a time, and keeps the emptied roots and their child vectors
 * until the parser goes: a list passed up through n levels of nesting was
 * copied n times, and memory grew by several nodes and vectors per token.
 * Here a list is never copied whole: the root takes the list's vector and
 * the fewer children go to the other side of it, appended or put in front.
 * Dead roots go back to the tree factory and their vectors to the vector
 * factory, so that the next rules use them again. */

/* Room at the front of a vector. The runtime's vector has none, so a
 * vector that needs some gets an element buffer of its own, whose start
 * is kept in internal[0] (unused while the elements live elsewhere), and
 * its own add, set and free; the runtime's other vector steps work on it
 * unchanged. */
typedef ANTLR3_VECTOR_ELEMENT Entry;

static ANTLR3_UINT32 frontAdd(pANTLR3_VECTOR v, void *element, void(ANTLR3_CDECL *freeptr)(void *));
static ANTLR3_UINT32 frontSet(pANTLR3_VECTOR v, ANTLR3_UINT32 entry, void *element,
                              void(ANTLR3_CDECL *freeptr)(void *), ANTLR3_BOOLEAN freeExisting);
static void ANTLR3_CDECL frontFree(pANTLR3_VECTOR v);

static ANTLR3_BOOLEAN
hasFrontRoom(pANTLR3_VECTOR v)
{
    return v->add == frontAdd ? ANTLR3_TRUE : ANTLR3_FALSE;
}

static Entry *
bufferOf(pANTLR3_VECTOR v)
{
    return (Entry *)v->internal[0].element;
}

static ANTLR3_UINT32
frontRoom(pANTLR3_VECTOR v)
{
    return hasFrontRoom(v) ? (ANTLR3_UINT32)(v->elements - bufferOf(v)) : 0;
}

/* Children moved from one vector to another, the measure of adoption
 * work. Counted in the common adaptor's pointer for an enclosing
 * structure, which nothing here encloses and the runtime never reads; the
 * install sets it to zero. */
static void
countMoved(pANTLR3_BASE_TREE_ADAPTOR adaptor, ANTLR3_UINT32 n)
{
    pANTLR3_COMMON_TREE_ADAPTOR common = (pANTLR3_COMMON_TREE_ADAPTOR)adaptor->super;

    common->super = (void *)((uintptr_t)common->super + n);
}

/* Moves the elements into a new buffer with `front` free entries before
 * them and `back` after them. */
static ANTLR3_BOOLEAN
rebuffer(pANTLR3_VECTOR v, size_t front, size_t back)
{
    size_t size = front + v->count + back;
    Entry *buffer;

    if (size > UINT32_MAX)
    {
        return ANTLR3_FALSE;
    }
    buffer = (Entry *)ANTLR3_MALLOC(size * sizeof(Entry));
    if (buffer == NULL)
    {
        return ANTLR3_FALSE;
    }
    memcpy(buffer + front, v->elements, v->count * sizeof(Entry));
    if (hasFrontRoom(v))
    {
        ANTLR3_FREE(bufferOf(v));
    }
    else if (v->elements != v->internal)
    {
        ANTLR3_FREE(v->elements);
    }
    v->elements            = buffer + front;
    v->elementsSize        = (ANTLR3_UINT32)(size - front);
    v->internal[0].element = buffer;
    v->add                 = frontAdd;
    v->set                 = frontSet;
    v->free                = frontFree;
    return ANTLR3_TRUE;
}

static ANTLR3_UINT32
frontAdd(pANTLR3_VECTOR v, void *element, void(ANTLR3_CDECL *freeptr)(void *))
{
    if (v->count == v->elementsSize && !rebuffer(v, frontRoom(v), (size_t)v->count + ANTLR3_VECTOR_INTERNAL_SIZE))
    {
        return 0;
    }
    v->elements[v->count].element = element;
    v->elements[v->count].freeptr = freeptr;
    return ++v->count;
}

/* As the runtime's set: grows to hold the entry, frees a replaced element
 * when asked, and returns the entry. */
static ANTLR3_UINT32
frontSet(pANTLR3_VECTOR v, ANTLR3_UINT32 entry, void *element, void(ANTLR3_CDECL *freeptr)(void *),
         ANTLR3_BOOLEAN freeExisting)
{
    if (entry >= v->elementsSize && !rebuffer(v, frontRoom(v), (size_t)entry + 1 - v->count + entry))
    {
        return 0;
    }
    if (entry < v->count && freeExisting && v->elements[entry].freeptr != NULL)
    {
        v->elements[entry].freeptr(v->elements[entry].element);
    }
    v->elements[entry].element = element;
    v->elements[entry].freeptr = freeptr;
    if (entry >= v->count)
    {
        v->count = entry + 1;
    }
    return entry;
}

/* As the runtime's free; the vector factory then frees no element array
 * of a vector whose elements are back inside it. */
static void ANTLR3_CDECL
frontFree(pANTLR3_VECTOR v)
{
    ANTLR3_UINT32 i;

    for (i = 0; i < v->count; i++)
    {
        if (v->elements[i].freeptr != NULL)
        {
            v->elements[i].freeptr(v->elements[i].element);
        }
    }
    ANTLR3_FREE(bufferOf(v));
    v->elements     = v->internal;
    v->elementsSize = ANTLR3_VECTOR_INTERNAL_SIZE;
    v->count        = 0;
    if (!v->factoryMade)
    {
        ANTLR3_FREE(v);
    }
}

/* Puts `n` entries in front of a vector's elements. */
static ANTLR3_BOOLEAN
putInFront(pANTLR3_VECTOR v, const Entry *entries, ANTLR3_UINT32 n)
{
    if (frontRoom(v) < n)
    {
        ANTLR3_UINT32 back = v->elementsSize - v->count;

        /* Room for as many again as it holds, so that a list that grows at
         * its front level after level is moved a bounded number of times. */
        if (!rebuffer(v, (size_t)n + v->count, back))
        {
            return ANTLR3_FALSE;
        }
    }
    v->elements -= n;
    v->elementsSize += n;
    memcpy(v->elements, entries, n * sizeof(Entry));
    v->count += n;
    return ANTLR3_TRUE;
}

/* Gives a dead root back to the tree factory, and its vector to the vector
 * factory, looking like a new node, since the factory hands it out again
 * as it stands. */
static void
giveBack(pANTLR3_BASE_TREE root)
{
    pANTLR3_COMMON_TREE    node = (pANTLR3_COMMON_TREE)root->super;
    pANTLR3_VECTOR_FACTORY vectors;

    if (node->factory == NULL)
    {
        return;
    }
    if (root->children != NULL)
    {
        vectors = node->factory->vFactory;
        vectors->returnVector(vectors, root->children);
        root->children = NULL;
    }
    node->startIndex = 0;
    node->stopIndex  = 0;
    node->parent     = NULL;
    node->childIndex = -1;
    root->u          = NULL;
    root->reuse(root);
}

/* Adds the children of the flat list `list` to `t`, in order, and leaves
 * the list empty. */
static void
adopt(pANTLR3_BASE_TREE_ADAPTOR adaptor, pANTLR3_BASE_TREE t, pANTLR3_BASE_TREE list)
{
    pANTLR3_VECTOR from  = list->children;
    pANTLR3_VECTOR to    = t->children;
    ANTLR3_UINT32  had   = to == NULL ? 0 : to->count;
    ANTLR3_UINT32  moved = 0;
    ANTLR3_UINT32  i;

    if (had == 0)
    {
        t->children    = from;
        list->children = to;
    }
    else
    {
        ANTLR3_UINT32  listed = from->count;
        ANTLR3_BOOLEAN grows  = frontRoom(from) < had ? ANTLR3_TRUE : ANTLR3_FALSE;

        if (listed > had && putInFront(from, to->elements, had))
        {
            /* A new buffer moved the list as well. */
            moved          = had + (grows ? listed : 0);
            to->count      = 0;
            t->children    = from;
            list->children = to;
        }
        else
        {
            for (i = 0; i < listed; i++)
            {
                to->add(to, from->elements[i].element, from->elements[i].freeptr);
            }
            moved       = listed;
            from->count = 0;
        }
    }
    countMoved(adaptor, moved);
    /* A flat list's children belong to the real node that takes them; on
     * their way up through empty roots they are not told each root. */
    if (!t->isNilNode(t))
    {
        for (i = had; i < t->children->count; i++)
        {
            pANTLR3_BASE_TREE child = (pANTLR3_BASE_TREE)t->children->elements[i].element;

            child->setParent(child, t);
            child->setChildIndex(child, (ANTLR3_INT32)i);
        }
    }
}

static void
addChildAdopting(pANTLR3_BASE_TREE_ADAPTOR adaptor, void *parent, void *child)
{
    pANTLR3_BASE_TREE t = (pANTLR3_BASE_TREE)parent;
    pANTLR3_BASE_TREE c = (pANTLR3_BASE_TREE)child;

    /* Single nodes, and what the runtime refuses (a list added to itself),
     * are the runtime's. */
    if (t == NULL || c == NULL || !c->isNilNode(c) || c == t
        || (c->children != NULL && c->children == t->children)
        || ((pANTLR3_COMMON_TREE)c->super)->factory == NULL)
    {
        if (t != NULL && c != NULL)
        {
            t->addChild(t, c);
        }
        return;
    }
    if (c->children != NULL && c->children->count > 0)
    {
        adopt(adaptor, t, c);
    }
    /* Its children were taken: nothing refers to it now. */
    giveBack(c);
}

static void *
rulePostProcessingReusingRoots(pANTLR3_BASE_TREE_ADAPTOR adaptor, void *root)
{
    pANTLR3_BASE_TREE r = (pANTLR3_BASE_TREE)root;
    pANTLR3_BASE_TREE only;
    ANTLR3_UINT32     count;

    (void)adaptor;
    if (r == NULL || !r->isNilNode(r))
    {
        return r;
    }
    count = r->children == NULL ? 0 : r->children->count;
    if (count == 0)
    {
        giveBack(r);
        return NULL;
    }
    if (count > 1)
    {
        return r;
    }
    /* A single child stands for the rule. */
    only = (pANTLR3_BASE_TREE)r->children->elements[0].element;
    only->setParent(only, NULL);
    only->setChildIndex(only, -1);
    giveBack(r);
    return only;
}

void
vostrelTreeWork(pANTLR3_BASE_TREE_ADAPTOR adaptor, VostrelTreeWork *work)
{
    pANTLR3_ARBORETUM      trees   = ((pANTLR3_COMMON_TREE_ADAPTOR)adaptor->super)->arboretum;
    pANTLR3_VECTOR_FACTORY vectors = trees->vFactory;

    work->nodesMade     = (ANTLR3_UINT64)trees->thisPool * ANTLR3_FACTORY_POOL_SIZE + trees->nextTree;
    work->vectorsMade   = (ANTLR3_UINT64)vectors->thisPool * ANTLR3_FACTORY_VPOOL_SIZE + vectors->nextVector;
    work->childrenMoved = (ANTLR3_UINT64)(uintptr_t)((pANTLR3_COMMON_TREE_ADAPTOR)adaptor->super)->super;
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
vostrelParserInstall(pANTLR3_PARSER parser, pANTLR3_BASE_TREE_ADAPTOR adaptor, VostrelFold *fold)
{
    runtimeDisplayRecognitionError = parser->rec->displayRecognitionError;
    parser->rec->displayRecognitionError = displayParserError;
    runtimeRecoverFromMismatchedToken = parser->rec->recoverFromMismatchedToken;
    parser->rec->recoverFromMismatchedToken = recoverFromMismatchedToken;
    runtimeRecoverFromMismatchedSet = parser->rec->recoverFromMismatchedSet;
    parser->rec->recoverFromMismatchedSet = recoverFromMismatchedSet;
    adaptor->addChild = addChildAdopting;
    adaptor->rulePostProcessing = rulePostProcessingReusingRoots;
    ((pANTLR3_COMMON_TREE_ADAPTOR)adaptor->super)->super = NULL;
    vostrelFoldOpen(fold, parser);
    vostrelReportBind();
}

/* Memoization while speculating. The generated rules store an outcome
 * only when they succeed, so a failed attempt was parsed again by every
 * enclosing attempt: nested constructs with a late error cost exponential
 * time. A rule entered while speculating is therefore recorded as failed
 * at once, and its success, if it gets that far, overwrites the record on
 * the way out with where it left the input.
 *
 * The runtime's trie cannot hold the key 0, so outcomes are kept under
 * their start index plus one: a rule at the first token is answered from
 * the memo like anywhere else. Otherwise a recovery there reran it, and
 * its match ended the recovery, so the same error was reported twice. */
static void ANTLR3_CDECL
freeStarts(void *p)
{
    ((pANTLR3_INT_TRIE)p)->free((pANTLR3_INT_TRIE)p);
}

/* What the memo keeps for one rule, under the rule's number in the
 * runtime's memo so that it goes when that does. With `make`, one is made
 * when there is none; null when memory runs out. */
static void *
ruleMemoOf(pANTLR3_BASE_RECOGNIZER rec, ANTLR3_UINT32 rule, void *(*make)(void), void(ANTLR3_CDECL *release)(void *))
{
    pANTLR3_INT_TRIE   memo = rec->state->ruleMemo;
    pANTLR3_TRIE_ENTRY entry;
    void              *made;

    if (memo == NULL)
    {
        return NULL;
    }
    entry = memo->get(memo, (ANTLR3_INTKEY)rule);
    if (entry != NULL || make == NULL)
    {
        return entry == NULL ? NULL : entry->data.ptr;
    }
    made = make();
    if (made == NULL)
    {
        return NULL;
    }
    if (!memo->add(memo, (ANTLR3_INTKEY)rule, ANTLR3_HASH_TYPE_STR, 0, made, release))
    {
        release(made);
        return NULL;
    }
    return made;
}

/* A rule's outcomes by start. */
static void *
newStarts(void)
{
    return antlr3IntTrieNew(63);
}

static pANTLR3_INT_TRIE
startsOf(pANTLR3_BASE_RECOGNIZER rec, ANTLR3_UINT32 rule, ANTLR3_BOOLEAN make)
{
    return (pANTLR3_INT_TRIE)ruleMemoOf(rec, rule, make ? newStarts : NULL, freeStarts);
}

ANTLR3_BOOLEAN
vostrelMemoEnter(pANTLR3_PARSER parser, ANTLR3_UINT32 rule)
{
    pANTLR3_BASE_RECOGNIZER rec    = parser->rec;
    pANTLR3_INT_STREAM      is     = parser->tstream->istream;
    ANTLR3_INTKEY           key    = (ANTLR3_INTKEY)is->index(is) + 1;
    pANTLR3_INT_TRIE        starts = startsOf(rec, rule, ANTLR3_TRUE);
    pANTLR3_TRIE_ENTRY      entry;

    if (starts == NULL)
    {
        return ANTLR3_FALSE;
    }
    entry = starts->get(starts, key);
    if (entry == NULL)
    {
        starts->add(starts, key, ANTLR3_HASH_TYPE_INT, MEMO_RULE_FAILED, NULL, NULL);
        return ANTLR3_FALSE;
    }
    if (entry->data.intVal == MEMO_RULE_FAILED)
    {
        rec->state->failed = ANTLR3_TRUE;
    }
    else
    {
        is->seek(is, (ANTLR3_MARKER)entry->data.intVal);
    }
    return ANTLR3_TRUE;
}

/* The first outcome stored for a position is kept; the end of a success
 * replaces the failure recorded on entry. */
void
vostrelMemoLeave(pANTLR3_PARSER parser, ANTLR3_UINT32 rule, ANTLR3_MARKER start)
{
    pANTLR3_INT_STREAM is = parser->tstream->istream;
    pANTLR3_INT_TRIE   starts;
    pANTLR3_TRIE_ENTRY entry;

    if (parser->rec->state->failed || (starts = startsOf(parser->rec, rule, ANTLR3_FALSE)) == NULL)
    {
        return;
    }
    entry = starts->get(starts, (ANTLR3_INTKEY)start + 1);
    if (entry != NULL)
    {
        entry->data.intVal = (ANTLR3_INTKEY)is->index(is);
    }
}

/* The memo of a rule that matches exactly one token when it succeeds: its
 * outcome at a position is all there is to keep, two bits per token index
 * (unknown, failed, matched) in place of the runtime's trie entries, which
 * cost far more than the rule. A hit still answers from the memo rather
 * than matching again: a match ends the recognizer's error recovery and a
 * memo hit does not, which decides whether a later error is reported. */
enum { TOKEN_MEMO_UNKNOWN = 0, TOKEN_MEMO_FAILED = 1, TOKEN_MEMO_MATCHED = 2 };

/* The outcomes of a window of token indexes, [base, base + size), which
 * grows to take each index stored: it covers the tokens the parse has
 * tried the rule at, so a host that parses a script statement by
 * statement, resetting the parser in between, keeps each statement's
 * memo as small as the statement. Both ends are multiples of four. */
typedef struct {
    ANTLR3_MARKER base;
    ANTLR3_MARKER size;
    ANTLR3_UINT8 *outcomes;
} VostrelTokenMemo;

static void ANTLR3_CDECL
freeTokenMemo(void *p)
{
    VostrelTokenMemo *m = (VostrelTokenMemo *)p;

    ANTLR3_FREE(m->outcomes);
    ANTLR3_FREE(m);
}

static void *
newTokenMemo(void)
{
    return ANTLR3_CALLOC(1, sizeof(VostrelTokenMemo));
}

static VostrelTokenMemo *
tokenMemoOf(pANTLR3_BASE_RECOGNIZER rec, ANTLR3_UINT32 rule, ANTLR3_BOOLEAN make)
{
    return (VostrelTokenMemo *)ruleMemoOf(rec, rule, make ? newTokenMemo : NULL, freeTokenMemo);
}

static ANTLR3_UINT32
tokenOutcome(const VostrelTokenMemo *m, ANTLR3_MARKER index)
{
    ANTLR3_MARKER at = index - m->base;

    return index >= m->base && at < m->size ? (m->outcomes[at >> 2] >> ((at & 3) << 1)) & 3 : TOKEN_MEMO_UNKNOWN;
}

/* Widens the window, doubling it, until it takes the index. */
static ANTLR3_BOOLEAN
widenTokenMemo(VostrelTokenMemo *m, ANTLR3_MARKER index)
{
    ANTLR3_MARKER base = m->size == 0 ? index & ~(ANTLR3_MARKER)3 : m->base;
    ANTLR3_MARKER size = m->size == 0 ? 1024 : m->size;
    ANTLR3_UINT8 *outcomes;

    while (index < base)
    {
        ANTLR3_MARKER step = base < size ? base : size;

        base -= step;
        size += step;
    }
    while (index - base >= size)
    {
        size *= 2;
    }
    outcomes = (ANTLR3_UINT8 *)ANTLR3_CALLOC(1, (size_t)(size >> 2));
    if (outcomes == NULL)
    {
        return ANTLR3_FALSE;
    }
    if (m->size > 0)
    {
        memcpy(outcomes + ((m->base - base) >> 2), m->outcomes, (size_t)(m->size >> 2));
    }
    ANTLR3_FREE(m->outcomes);
    m->outcomes = outcomes;
    m->base     = base;
    m->size     = size;
    return ANTLR3_TRUE;
}

static void
setTokenOutcome(VostrelTokenMemo *m, ANTLR3_MARKER index, ANTLR3_UINT32 outcome)
{
    ANTLR3_MARKER at;

    if ((index < m->base || index - m->base >= m->size) && !widenTokenMemo(m, index))
    {
        return;
    }
    at = index - m->base;
    m->outcomes[at >> 2] =
        (ANTLR3_UINT8)((m->outcomes[at >> 2] & ~(3u << ((at & 3) << 1))) | (outcome << ((at & 3) << 1)));
}

/* As vostrelMemoEnter. */
ANTLR3_BOOLEAN
vostrelTokenMemoEnter(pANTLR3_PARSER parser, ANTLR3_UINT32 rule)
{
    pANTLR3_BASE_RECOGNIZER rec = parser->rec;
    pANTLR3_INT_STREAM      is  = parser->tstream->istream;
    ANTLR3_MARKER           index = is->index(is);
    VostrelTokenMemo       *m;

    if ((m = tokenMemoOf(rec, rule, ANTLR3_TRUE)) == NULL)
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

    if (parser->rec->state->failed || (m = tokenMemoOf(parser->rec, rule, ANTLR3_FALSE)) == NULL)
    {
        return;
    }
    setTokenOutcome(m, start, TOKEN_MEMO_MATCHED);
}
