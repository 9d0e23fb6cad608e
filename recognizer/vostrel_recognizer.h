/* Recognizer machinery shared by the generated PL/SQL and SQL recognizers.
 * Parsers: error display, tree steps, memoization of speculation, reached
 * through parser_glue.h and the constructor hooks below. Lexers: the
 * constructor's input check, the number prediction's rewinds and the
 * q-quoted strings' look-ahead, reached through lexer_glue.h and the
 * q-string rules. */
#ifndef VOSTREL_RECOGNIZER_H
#define VOSTREL_RECOGNIZER_H

#include <stdint.h>

#include <antlr3.h>

#ifdef __cplusplus
extern "C" {
#endif

/* For a parser constructor whose runtime parser could not be made: gives
 * back the adaptor and vector factory it made before that. The caller then
 * frees its context and returns null. */
void vostrelParserAbandon(pANTLR3_VECTOR_FACTORY vectors, pANTLR3_BASE_TREE_ADAPTOR adaptor);

/* Nesting. Every rule call pushes a follow set, so the follow stack's
 * size is the number of rule calls in progress below the host's rule. A
 * call beyond the limit, or one that finds the thread's stack nearly full,
 * ends the parse: one error of type VOSTREL_NESTING_EXCEPTION is counted
 * and reported, every rule in progress gives up at once without report or
 * recovery, and the host's rule skips the rest of the construct, up to
 * what may follow the call there, and goes on as after a recovery. So a
 * host that parses statement after statement goes on with the next one. parser_glue.h routes the generated calls,
 * matches, reports and recoveries through this. The limit is sized for a
 * sanitizer build on an 8 MB stack. */
#define VOSTREL_NESTING_LIMIT 5000
#define VOSTREL_NESTING_EXCEPTION 100

/* Per parser, in its context (field vostrelNesting). */
typedef struct VostrelNesting
{
    /* The most rule calls in progress at once; 0 for VOSTREL_NESTING_LIMIT.
     * A host may set it after making the parser, and then owes the parse a
     * stack to match (the stack floor still applies). */
    ANTLR3_UINT32 limit;
    /* From the error to the end of the unwinding. */
    ANTLR3_BOOLEAN tripped;
    /* A refused call's rule is being entered at a raised backtracking
     * level, so that it returns at once. */
    ANTLR3_BOOLEAN raised;
    /* Frames below this address come near the end of the stack; 0 when the
     * thread's stack bounds are not known. */
    uintptr_t stackFloor;
    char      message[80];
} VostrelNesting;

/* The host's rule starts: a new parse, on this thread's stack. */
void vostrelNestingStart(VostrelNesting *nesting);

/* A rule call (call true) or token match that must not happen: the first
 * one reports the error. Then fails the rule in progress, as a failed
 * speculation. Returns null, as a failed match does. */
void *vostrelNestingRefuse(pANTLR3_PARSER parser, VostrelNesting *nesting, ANTLR3_BOOLEAN call);

/* FOLLOWPOP during the unwinding: pops, and the caller gives up too; back
 * in the host's rule, skips to what may follow the call and goes on. */
void vostrelNestingUnwind(pANTLR3_PARSER parser, VostrelNesting *nesting);

/* A rule ends with a pending error during the unwinding: no report, and
 * in the host's rule an ordinary recovery. */
void vostrelNestingRuleError(pANTLR3_PARSER parser, VostrelNesting *nesting);

/* The report of the nesting error, on standard error. */
void vostrelNestingDisplay(pANTLR3_EXCEPTION ex);

/* Chains folded to the right. A grammar whose repetition nests to the
 * right in its tree (SQL's set operators: each right operand takes the
 * operators after it) reads such a chain in a loop instead of recursing
 * once per item: the loop calls the rule of one item with its operand
 * "looped" (vostrelFoldArm), the operand rule stops where its own tail
 * would begin (vostrelFoldSuspend), and the loop keeps the open operands
 * in a stack (VostrelFoldLevel) and finishes them, innermost first, into
 * the nodes the recursion would have built. What a loop needs of the
 * grammar's rules goes through the parser context (field vostrelFold). */

/* A rule's memo outcome kept back: the rule's number, where it started
 * and the rule calls in progress when it did. */
typedef struct VostrelMemoKey
{
    ANTLR3_UINT32 rule;
    ANTLR3_UINT32 depth;
    ANTLR3_MARKER start;
} VostrelMemoKey;

/* The rules that return from a stopped operand before its loop takes it
 * over: the item's rule, the operand and the rule the operand called. */
#define VOSTREL_FOLD_KEYS 4

/* A rule in progress that the rules it calls may need to recognise as
 * their caller: its rule calls in progress, backtracking level and role
 * (a value of the grammar's). */
typedef struct VostrelFoldCaller
{
    ANTLR3_UINT32 depth;
    ANTLR3_UINT32 backtracking;
    ANTLR3_UINT32 role;
} VostrelFoldCaller;

/* Callers kept in the context; more are kept on the heap, as many as
 * there are rule calls in progress, and given back with the parser. When
 * memory runs out a rule beyond those kept is no one's operand, and its
 * chain is read by recursion as the grammar says (up to the nesting
 * limit). */
#define VOSTREL_FOLD_CALLERS 128

typedef struct VostrelFold
{
    /* A loop is calling an item's rule at this depth and backtracking
     * level (vostrelFoldLooped takes it). */
    ANTLR3_BOOLEAN armed;
    ANTLR3_UINT32  armedDepth;
    ANTLR3_UINT32  armedBacktracking;
    /* An operand stopped at its tail: where, and what the loop is told. */
    ANTLR3_BOOLEAN suspended;
    ANTLR3_UINT32  suspendedDepth;
    ANTLR3_UINT32  suspendedBacktracking;
    ANTLR3_UINT32  suspendedMode;
    /* The tree of that operand, once its rule has built it. */
    pANTLR3_BASE_TREE suspendedTree;
    /* Speculated rules that return from a stopped operand would store
     * where the operand stopped, not where it ends: their outcomes wait
     * here for the loop, which stores them once the operand is finished. */
    ANTLR3_BOOLEAN deferring;
    ANTLR3_UINT32  deferredCount;
    VostrelMemoKey deferred[VOSTREL_FOLD_KEYS];
    /* A grammar's note from a rule to its own first predicate. */
    ANTLR3_BOOLEAN note;
    /* The callers in progress, innermost last. One is dropped when a rule
     * is entered at its depth or above it, so those kept are in progress.
     * They are in callersInPlace or in a block of the heap, with room for
     * callerRoom of them; a new parse clears every field before that. */
    ANTLR3_UINT32      callerCount;
    ANTLR3_UINT32      callerRoom;
    VostrelFoldCaller *callers;
    VostrelFoldCaller  callersInPlace[VOSTREL_FOLD_CALLERS];
} VostrelFold;

/* One open operand of a loop. */
typedef struct VostrelFoldLevel
{
    ANTLR3_MARKER     mark;      /* where its item began, to go back to */
    ANTLR3_UINT32     mode;      /* what its operand told the loop */
    ANTLR3_BOOLEAN    ended;     /* its own loop is over */
    pANTLR3_BASE_TREE node;      /* where its later trees go */
    pANTLR3_BASE_TREE item;      /* the item's tree around it, or null */
    ANTLR3_UINT32     keyCount;
    VostrelMemoKey    keys[VOSTREL_FOLD_KEYS];
} VostrelFoldLevel;

/* The open operands of one loop, innermost last; the first few in place,
 * so that the operand a loop starts with always has room. */
#define VOSTREL_FOLD_INLINE 8
typedef struct VostrelFoldStack
{
    VostrelFoldLevel *levels;
    ANTLR3_UINT32     count;
    ANTLR3_UINT32     size;
    VostrelFoldLevel  inline_[VOSTREL_FOLD_INLINE];
} VostrelFoldStack;

/* A new parser's state, which gives back the callers' memory when the
 * runtime parser is freed (the parser's super pointer leads to it). */
void vostrelFoldOpen(VostrelFold *fold, pANTLR3_PARSER parser);

/* A new parse: nothing armed, stopped or deferred. */
void vostrelFoldStart(VostrelFold *fold);

/* A rule is entered at `depth` rule calls in progress: the callers kept
 * at that depth or deeper are over. */
static inline void
vostrelFoldEnter(VostrelFold *fold, ANTLR3_UINT32 depth)
{
    while (fold->callerCount > 0 && fold->callers[fold->callerCount - 1].depth >= depth)
    {
        fold->callerCount--;
    }
}

/* The rule being entered at `depth` is one its callee may need to know as
 * its caller (in `role`); and whether the caller of the rule being entered
 * plays `role`. */
void vostrelFoldPlace(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking, ANTLR3_UINT32 role);
ANTLR3_BOOLEAN vostrelFoldCalledBy(const VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking,
                                   ANTLR3_UINT32 role);

/* The loop calls an item's rule next, which will run at `depth` rule
 * calls in progress; vostrelFoldLooped, at that rule's entry, tells it. */
void vostrelFoldArm(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking);
ANTLR3_BOOLEAN vostrelFoldLooped(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking);

/* The operand running at `depth` stops at its tail; `mode` goes to the
 * loop. The rules returning from it keep their memo outcomes back. */
void vostrelFoldSuspend(VostrelFold *fold, ANTLR3_UINT32 depth, ANTLR3_UINT32 backtracking, ANTLR3_UINT32 mode);

/* A memo outcome kept back (MEMOIZE while deferring). */
void vostrelFoldDefer(VostrelFold *fold, ANTLR3_UINT32 rule, ANTLR3_UINT32 depth, ANTLR3_MARKER start,
                      ANTLR3_BOOLEAN failed);

/* Takes over an operand that stopped at a depth from `lowest` to
 * `lowest + 1` at this backtracking level: its mode, its tree and the
 * outcomes kept back from `lowest - 1` on go to `level`. False when none
 * stopped there. */
ANTLR3_BOOLEAN vostrelFoldTake(VostrelFold *fold, ANTLR3_UINT32 lowest, ANTLR3_UINT32 backtracking,
                               VostrelFoldLevel *level);

/* An empty stack; room for one more open operand (false when memory runs
 * out); its memory given back. */
void vostrelFoldInit(VostrelFoldStack *stack);
ANTLR3_BOOLEAN vostrelFoldReserve(VostrelFoldStack *stack);
void vostrelFoldRelease(VostrelFoldStack *stack);

/* An operand is finished: while speculating its rules' outcomes are
 * stored, ending at the last token read, otherwise its trees end there. */
void vostrelFoldFinish(pANTLR3_PARSER parser, const VostrelFoldLevel *level);

/* Puts the shared error display and tree steps into a new parser, and
 * makes its folded chains' state (in its context) ready. */
void vostrelParserInstall(pANTLR3_PARSER parser, pANTLR3_BASE_TREE_ADAPTOR adaptor, VostrelFold *fold);

/* Work done building trees so far: nodes the tree factory made (given-back
 * nodes reused are not counted), child vectors the vector factory made, and
 * children moved from one vector to another when a flat list joined a
 * root (each time a list is put in a new buffer, its children count too). */
typedef struct VostrelTreeWork
{
    ANTLR3_UINT64 nodesMade;
    ANTLR3_UINT64 vectorsMade;
    ANTLR3_UINT64 childrenMoved;
} VostrelTreeWork;
void vostrelTreeWork(pANTLR3_BASE_TREE_ADAPTOR adaptor, VostrelTreeWork *work);

/* Rule entry while speculating: true when the memo already holds an
 * outcome for the rule here; otherwise records a failure that a success
 * overwrites on the way out (vostrelMemoLeave). */
ANTLR3_BOOLEAN vostrelMemoEnter(pANTLR3_PARSER parser, ANTLR3_UINT32 rule);
void vostrelMemoLeave(pANTLR3_PARSER parser, ANTLR3_UINT32 rule, ANTLR3_MARKER start);

/* The same for a rule that matches exactly one token when it succeeds,
 * with a memo of two bits per token. */
ANTLR3_BOOLEAN vostrelTokenMemoEnter(pANTLR3_PARSER parser, ANTLR3_UINT32 rule);
void vostrelTokenMemoLeave(pANTLR3_PARSER parser, ANTLR3_UINT32 rule, ANTLR3_MARKER start);

/* The adaptor a speculating rule sees: it makes no roots. */
extern ANTLR3_TREE_ADAPTOR vostrelSpeculationAdaptor;

/* The runtime lexer over an input, or null when there is no input: the
 * lexer constructors make theirs through this (lexer_glue.h). Its error
 * reports are short and safe to print, and stop after the first hundred
 * (the error count goes on); each exception is given back once reported. */
pANTLR3_LEXER vostrelLexerNewStream(ANTLR3_UINT32 sizeHint, pANTLR3_INPUT_STREAM input,
                                    pANTLR3_RECOGNIZER_SHARED_STATE state);

/* REWINDLAST of a number's prediction, which the lexers' only special
 * states make after each digit at the start of a token: goes back to the
 * token start only once the character ahead is no digit, the one place
 * where a predicate needs the token from its start. */
void vostrelRewindAfterDigits(pANTLR3_INT_STREAM is);

/* True when the input stands at the first character of the token. */
ANTLR3_BOOLEAN vostrelAtTokenStart(pANTLR3_LEXER lexer);

/* A q-quoted string with a delimiter of the writer's choice compares
 * characters as written: the first switches the input's upper-cased
 * look-ahead off and returns the look-ahead in force, which the second
 * puts back, however the string ended. */
typedef ANTLR3_UCHAR (*VostrelLookahead)(pANTLR3_INT_STREAM, ANTLR3_INT32);
VostrelLookahead vostrelLookaheadAsWritten(pANTLR3_INPUT_STREAM input);
void vostrelLookaheadRestore(pANTLR3_INPUT_STREAM input, VostrelLookahead inForce);

/* Fixes a label token's text, so that asking for it again, once per
 * character of a q-string's body, builds no new string. */
void vostrelKeepText(pANTLR3_COMMON_TOKEN token);

#ifdef __cplusplus
}
#endif

#endif
