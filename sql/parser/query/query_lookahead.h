/* Decisions of the query and FROM rules that are made by looking at token
 * types (and a word or two) ahead, without speculation. Included into the
 * generated parser's members, where LA, LT and the token types exist; every
 * function reads the look-ahead from the current position and changes
 * nothing. */
#ifndef VOSTREL_QUERY_LOOKAHEAD_H
#define VOSTREL_QUERY_LOOKAHEAD_H

/* Literal tokens by their words. */
#define QL_AS              T__118
#define QL_CASE            T__123
#define QL_DATE            T__133
#define QL_FALSE           T__143
#define QL_FOR             T__146
#define QL_FROM            T__147
#define QL_INTERSECT       T__159
#define QL_INTO            T__160
#define QL_LEVEL           T__162
#define QL_MINUS           T__167
#define QL_NULL            T__175
#define QL_ORDER           T__183
#define QL_PRIOR           T__185
#define QL_ROWID           T__193
#define QL_ROWNUM          T__195
#define QL_SELECT          T__197
#define QL_SET             T__199
#define QL_SYSDATE         T__207
#define QL_TRUE            T__212
#define QL_UNION           T__214
#define QL_UPDATE          T__216
#define QL_USER            T__217
#define QL_WITH            T__225
#define QL_CAST            T__227
#define QL_CLUSTER_SET     T__228
#define QL_CONNECT_BY_ROOT T__229
#define QL_CURSOR          T__232
#define QL_INTERVAL        T__244
#define QL_PARTITION       T__259
#define QL_SQL             T__272
#define QL_TIMESTAMP       T__275

/* The tokens a name can be: ID, ROWID, ROWNUM and the keywords that are
 * accepted as names. */
static ANTLR3_BOOLEAN
isNameToken(ANTLR3_UINT32 type)
{
    switch (type)
    {
    case ID:
    case QL_ROWID:
    case QL_ROWNUM:
    case QL_CASE:
    case T__226: /* AT */
    case T__230: /* COUNT */
    case T__231: /* CUBE */
    case T__233: /* CYCLE */
    case T__236: /* ESCAPE */
    case T__237: /* EXTRACT */
    case T__238: /* FIRST */
    case T__241: /* GROUPING */
    case T__243: /* INFINITE */
    case QL_INTERVAL:
    case T__246: /* LAST */
    case T__248: /* LIKE2 */
    case T__249: /* LIKE4 */
    case T__250: /* LIKEC */
    case T__252: /* MEMBER */
    case T__255: /* NAN */
    case T__257: /* NULLS */
    case T__258: /* OUTER */
    case T__260: /* PIVOT */
    case T__263: /* REFERENCE */
    case T__265: /* RETURN */
    case T__268: /* ROLLUP */
    case T__269: /* SEARCH */
    case QL_SQL:
    case QL_TIMESTAMP:
    case T__277: /* UNPIVOT */
    case T__280: /* WHEN */
        return ANTLR3_TRUE;
    default:
        return ANTLR3_FALSE;
    }
}

/* Tokens other than names with which an expression can begin. */
static ANTLR3_BOOLEAN
isOtherExpressionStart(ANTLR3_UINT32 type)
{
    switch (type)
    {
    case LPAREN:
    case NUMBER:
    case PLUS:
    case MINUS:
    case QUOTED_STRING:
    case BINDVAR:
    case COLON:
    case QSTRING:
    case QL_DATE:
    case QL_FALSE:
    case QL_LEVEL:
    case QL_NULL:
    case QL_PRIOR:
    case QL_SET:
    case QL_SYSDATE:
    case QL_TRUE:
    case QL_USER:
    case QL_CAST:
    case QL_CLUSTER_SET:
    case QL_CONNECT_BY_ROOT:
    case QL_CURSOR:
        return ANTLR3_TRUE;
    default:
        return ANTLR3_FALSE;
    }
}

/* What may follow a leading name (or a two-part name, without '[') of a
 * select item: the rest of an expression, an alias, or the end of the item. */
static ANTLR3_BOOLEAN
continuesSelectItem(ANTLR3_UINT32 type)
{
    if (isNameToken(type))
    {
        return ANTLR3_TRUE;
    }
    switch (type)
    {
    case ANTLR3_TOKEN_EOF:
    case LPAREN:
    case RPAREN:
    case COMMA:
    case ASTERISK:
    case PLUS:
    case MINUS:
    case DIVIDE:
    case LBRACK:
    case VERTBAR:
    case DOUBLEVERTBAR:
    case QL_AS:
    case QL_FROM:
    case QL_INTO:
        return ANTLR3_TRUE;
    default:
        return ANTLR3_FALSE;
    }
}

/* The form of a select item: 1 a star, 2 a table's star (name . *), 4 a
 * table's star with its schema (name . name . *), 3 an expression, 0 none (an error before any rule of
 * the item runs). A few leading words admit more after them, as the
 * expression rules give them: CASE an expression, INTERVAL and TIMESTAMP a
 * literal, SQL a cursor attribute. */
static int
selectItemForm(pOracleSQLParser ctx)
{
    ANTLR3_UINT32 t1 = LA(1);
    ANTLR3_UINT32 t2;

    if (t1 == ASTERISK)
    {
        return 1;
    }
    if (!isNameToken(t1))
    {
        return isOtherExpressionStart(t1) ? 3 : 0;
    }
    t2 = LA(2);
    if (t2 == DOT)
    {
        ANTLR3_UINT32 t3 = LA(3);
        ANTLR3_UINT32 t4;

        if (t3 == ASTERISK)
        {
            return 2;
        }
        if (!isNameToken(t3))
        {
            return 0;
        }
        t4 = LA(4);
        if (t4 == DOT)
        {
            ANTLR3_UINT32 t5 = LA(5);
            return t5 == ASTERISK ? 4 : isNameToken(t5) ? 3 : 0;
        }
        return t4 != LBRACK && continuesSelectItem(t4) ? 3 : 0;
    }
    if (continuesSelectItem(t2))
    {
        return 3;
    }
    switch (t1)
    {
    case QL_CASE:
        return isOtherExpressionStart(t2) ? 3 : 0;
    case QL_INTERVAL:
        return t2 == QUOTED_STRING || t2 == BINDVAR || t2 == COLON || t2 == QSTRING ? 3 : 0;
    case QL_TIMESTAMP:
        return t2 == QUOTED_STRING || t2 == QSTRING ? 3 : 0;
    case QL_SQL:
        return t2 == FOUND_ATTR || t2 == NOTFOUND_ATTR || t2 == ISOPEN_ATTR || t2 == ROWCOUNT_ATTR
                       || t2 == BULK_ROWCOUNT_ATTR
                   ? 3
                   : 0;
    default:
        return 0;
    }
}

/* A bind variable at LA(i): its length in tokens (BINDVAR, or ':' and a
 * number), 0 when there is none. */
static int
bindVariableAt(pOracleSQLParser ctx, int i)
{
    if (LA(i) == BINDVAR)
    {
        return 1;
    }
    return LA(i) == COLON && LA(i + 1) == NUMBER ? 2 : 0;
}

/* Whether a sample clause follows a named table, LA(1) being an ID (the
 * place of SAMPLE, an ID at LA(2) that of BLOCK): 1 take it at once, 2
 * take it when it parses and the word is SAMPLE, 0 no sample clause. */
static int
sampleClauseAhead(pOracleSQLParser ctx)
{
    int block = LA(2) == ID;
    int open  = block ? 3 : 2;
    int v;
    int w;

    if (LA(1) != ID || LA(open) != LPAREN)
    {
        return 0;
    }
    if (LA(open + 1) == NUMBER)
    {
        if (!block)
        {
            return 1;
        }
        return LA(open + 2) == COMMA ? 1 : LA(open + 2) == RPAREN ? 2 : 0;
    }
    v = bindVariableAt(ctx, open + 1);
    if (v == 0)
    {
        return 0;
    }
    w = open + 1 + v;
    if (LA(w) == RPAREN)
    {
        return 2;
    }
    if (LA(w) != COMMA)
    {
        return 0;
    }
    if (LA(w + 1) == NUMBER)
    {
        return 1;
    }
    v = bindVariableAt(ctx, w + 1);
    return v != 0 && LA(w + 1 + v) == RPAREN ? 2 : 0;
}

/* Whether a partition extension follows a table name: 1 take it at once
 * (PARTITION ( or PARTITION FOR, or an ID before FOR ( which must then be
 * SUBPARTITION), 2 take it when it parses (an ID before ( ID )), 0 no. */
static int
partitionExtensionAhead(pOracleSQLParser ctx)
{
    if (LA(1) == QL_PARTITION)
    {
        return LA(2) == LPAREN || LA(2) == QL_FOR ? 1 : 0;
    }
    if (LA(1) != ID)
    {
        return 0;
    }
    if (LA(2) == QL_FOR)
    {
        return LA(3) == LPAREN ? 1 : 0;
    }
    return LA(2) == LPAREN && LA(3) == ID && LA(4) == RPAREN ? 2 : 0;
}

/* Tokens that open an argument list of a call whose form is decided here;
 * a '+' first is decided by the token after it. */
static ANTLR3_BOOLEAN
opensArgument(ANTLR3_UINT32 type)
{
    return isNameToken(type) || (type != PLUS && isOtherExpressionStart(type)) || type == RPAREN
           || type == ASTERISK;
}

/* What may follow a '+' as the first token of an argument. */
static ANTLR3_BOOLEAN
followsLeadingPlus(ANTLR3_UINT32 type)
{
    return opensArgument(type) && type != RPAREN && type != ASTERISK && type != MINUS && type != QL_PRIOR
           && type != QL_CONNECT_BY_ROOT;
}

/* The form of a collection expression after TABLE or THE: 1 a subquery,
 * 2 a CAST or a function call, 3 a column, 0 none. A dotted path of up to
 * three names is a column when it is closed at once, or followed by a
 * lone (+); after its '(' anything else that can open an argument makes it
 * a call. A fourth part is a column only after an ID. */
static int
collectionForm(pOracleSQLParser ctx)
{
    ANTLR3_UINT32 t;
    int           i;
    int           names;

    if (LA(1) != LPAREN)
    {
        return 0;
    }
    t = LA(2);
    if (t == LPAREN || t == QL_SELECT || t == QL_WITH)
    {
        return 1;
    }
    if (t == QL_CAST)
    {
        return 2;
    }
    if (t == BINDVAR || t == COLON || t == QL_LEVEL || t == QL_NULL || t == QL_SYSDATE || t == QL_USER)
    {
        return 3;
    }
    for (i = 2, names = 1;; i += 2, names++)
    {
        if (!isNameToken(LA(i)))
        {
            return 0;
        }
        t = LA(i + 1);
        if (t == RPAREN)
        {
            return 3;
        }
        if (t == LPAREN)
        {
            t = LA(i + 2);
            if (t == PLUS)
            {
                t = LA(i + 3);
                return t == RPAREN ? 3 : followsLeadingPlus(t) ? 2 : 0;
            }
            return opensArgument(t) ? 2 : 0;
        }
        if (t != DOT)
        {
            return 0;
        }
        if (names == 3)
        {
            return LA(i) == ID ? 3 : 0;
        }
    }
}

#endif
