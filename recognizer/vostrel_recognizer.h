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

/* Puts the shared error display and tree steps into a new parser. */
void vostrelParserInstall(pANTLR3_PARSER parser, pANTLR3_BASE_TREE_ADAPTOR adaptor);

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
