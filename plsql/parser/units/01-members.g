@parser::includes {
#include <string.h>
#include <strings.h>
#include "vostrel_recognizer.h"
}

@parser::members {

#include "parser_glue.h"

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


}
