
@lexer::includes {
#include <stdint.h>
}

@lexer::members {

/* True when the digits at the start of the token are followed by a '.'
 * that does not begin a '..'. Prediction asks this once per digit with
 * the input rewound to the token start, so the answer for the last start
 * position is kept in the recognizer state's user pointer: a long run of
 * digits stays linear. */
static ANTLR3_BOOLEAN
numberDotValid(pOraclePLSQLLexer ctx)
{
    pANTLR3_INT_STREAM is    = ctx->pLexer->input->istream;
    ANTLR3_UINT64      key   = ((ANTLR3_UINT64)is->index(is) + 1) << 1;
    ANTLR3_UINT64      cache = (ANTLR3_UINT64)(uintptr_t)ctx->pLexer->rec->state->userp;
    ANTLR3_BOOLEAN     valid;
    int                i = 1;

    if ((cache & ~(ANTLR3_UINT64)1) == key)
    {
        return (ANTLR3_BOOLEAN)(cache & 1);
    }
    while (is->_LA(is, i) >= '0' && is->_LA(is, i) <= '9')
    {
        i++;
    }
    valid = (is->_LA(is, i) == '.' && is->_LA(is, i + 1) != '.') ? ANTLR3_TRUE : ANTLR3_FALSE;
    ctx->pLexer->rec->state->userp = (void *)(uintptr_t)(key | (valid ? 1 : 0));
    return valid;
}

}
