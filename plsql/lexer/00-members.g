
@lexer::includes {
#include <stdint.h>
} @lexer::context { ANTLR3_UINT64 numberDotCache; } // numberDotValid's answer, by token start

@lexer::members {

#include "lexer_glue.h"

/* The character at offset i (from 1) of the token being lexed, whatever
 * the current input position. The 8-bit stream's LA(k) is the character
 * k - 1 places from the current one, backwards too for k < 1. */
static ANTLR3_UCHAR
tokenChar(pOraclePLSQLLexer ctx, ANTLR3_MARKER i)
{
    pANTLR3_INT_STREAM is  = ctx->pLexer->input->istream;
    ANTLR3_MARKER      at  = ctx->pLexer->rec->state->tokenStartCharIndex + i - 1;
    ANTLR3_MARKER      cur = is->index(is);

    return is->_LA(is, (ANTLR3_INT32)(at - cur + 1));
}

/* True when the digits that start the token are followed by a '.' that
 * does not begin a '..'. It reads from the token start wherever the input
 * stands, and the answer is kept for the token's start in the lexer's own
 * context (userp is the host's), as prediction asks again at every digit. */
static ANTLR3_BOOLEAN
numberDotValid(pOraclePLSQLLexer ctx)
{
    pANTLR3_RECOGNIZER_SHARED_STATE state = ctx->pLexer->rec->state;
    ANTLR3_UINT64  key   = ((ANTLR3_UINT64)state->tokenStartCharIndex + 1) << 1;
    ANTLR3_UINT64  cache = ctx->numberDotCache;
    ANTLR3_BOOLEAN valid;
    ANTLR3_MARKER  i = 1;

    if ((cache & ~(ANTLR3_UINT64)1) == key)
    {
        return (ANTLR3_BOOLEAN)(cache & 1);
    }
    while (tokenChar(ctx, i) >= '0' && tokenChar(ctx, i) <= '9')
    {
        i++;
    }
    valid = (tokenChar(ctx, i) == '.' && tokenChar(ctx, i + 1) != '.') ? ANTLR3_TRUE : ANTLR3_FALSE;
    ctx->numberDotCache = key | (valid ? 1 : 0);
    return valid;
}

}
