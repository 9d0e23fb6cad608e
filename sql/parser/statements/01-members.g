@parser::includes {
#include <string.h>
#include <strings.h>
#include "vostrel_recognizer.h"

/* The token-name table the runtime's error display reads, indexed by
 * token type. */
extern pANTLR3_UINT8 OracleSQLTokenNames[283];

/* A comparison condition's tree is rooted at a T_OPERATOR_BINARY node whose
 * user value (the base tree's u field) holds that type as an integer, not
 * a pointer: read it as (uintptr_t)node->u. */
}

@parser::members {

#include "parser_glue.h"

/* Look-ahead tests of the query and FROM rules; the loop of query_tail. */
#include "query_lookahead.h"
#include "query_tail.h"

/* The generator names its table after the parser; callers know it by the
 * grammar's name. Both names are the one array. */
extern pANTLR3_UINT8 OracleSQLTokenNames[283] __attribute__((alias("OracleSQLParserTokenNames")));

/* Word rules retype their token as reserved and record the word's class,
 * but only in the parse proper: a token seen while speculating must look
 * exactly as the lexer made it. */
static void
markWord(pOracleSQLParser ctx, pANTLR3_COMMON_TOKEN tok, ANTLR3_UINT32 wordClass)
{
    if (BACKTRACKING == 0 && tok != NULL)
    {
        tok->setType(tok, T_RESERVED);
        tok->user1 = wordClass;
    }
}

/* Name tokens carry what they denote and how they are used, and keep
 * their type. */
static void
markName(pOracleSQLParser ctx, pANTLR3_COMMON_TOKEN tok, ANTLR3_UINT32 kind, ANTLR3_UINT32 usage)
{
    if (BACKTRACKING == 0 && tok != NULL)
    {
        tok->user1 = kind;
        tok->user2 = usage;
    }
}

/* After a table name an identifier opens a partition extension only
 * before FOR or when it reads SUBPARTITION; anything else there is the
 * caller's alias. */
static ANTLR3_BOOLEAN
partitionTailAhead(pOracleSQLParser ctx)
{
    pANTLR3_COMMON_TOKEN tok;
    pANTLR3_STRING text;

    if (LA(1) != ID || LA(2) == T__146)
    {
        return ANTLR3_TRUE;
    }
    tok = LT(1);
    text = tok->getText(tok);
    return text != NULL && text->chars != NULL && strcasecmp((const char *)text->chars, "SUBPARTITION") == 0;
}

}
