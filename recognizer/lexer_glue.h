/* Included from the members section of each generated lexer. Every macro
 * here expands inside the lexer's own functions, where ctx exists. */
#ifndef VOSTREL_LEXER_GLUE_H
#define VOSTREL_LEXER_GLUE_H

#include "vostrel_recognizer.h"

/* A number's prediction visits a special state at every digit, and the
 * generated state rewinds to the token start and then seeks back; the
 * runtime's forward seek re-reads each character, which made a long number
 * quadratic. Only the state after the last leading digit rewinds. */
#undef REWINDLAST
#define REWINDLAST() vostrelRewindAfterDigits(ISTREAM)

/* The runtime lexer dereferences its input while it is being made; the
 * constructor makes it through a check that gives null for no input, and
 * then returns null itself. */
#define antlr3LexerNewStream vostrelLexerNewStream

#endif
