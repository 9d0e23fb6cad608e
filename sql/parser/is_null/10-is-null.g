
// operand IS [NOT] NULL | NAN | INFINITE, where the operand is a column
// reference (with an outer-join sign of this rule's own after it) or any
// expression. A column reference is an expression too; where both fit,
// the column form is taken.
//
// The choice reads the operand ahead for as long as it has the shape of a
// column reference: a name of up to four dotted parts, a pseudo-column or
// a bind variable, with its outer-join signs. A token that shows an
// expression chooses the expression form, a sign that only a column allows
// chooses the column form, and a column-shaped operand followed by the
// whole IS [NOT] word is settled by trying the column form. Anything else
// fits neither form and fails here, before a token is consumed.
is_null_condition
@init {
    int isNullForm = 0;  /* 1 column, 2 try the column form, 3 expression, -1 neither */
    {
#define VN_KEYWORD_NAME(t) ((t) == T__226 /* AT */ || (t) == T__123 /* CASE */ || (t) == T__230 /* COUNT */ \
    || (t) == T__231 /* CUBE */ || (t) == T__233 /* CYCLE */ || (t) == T__236 /* ESCAPE */ \
    || (t) == T__237 /* EXTRACT */ || (t) == T__238 /* FIRST */ || (t) == T__241 /* GROUPING */ \
    || (t) == T__243 /* INFINITE */ || (t) == T__244 /* INTERVAL */ || (t) == T__246 /* LAST */ \
    || (t) == T__248 /* LIKE2 */ || (t) == T__249 /* LIKE4 */ || (t) == T__250 /* LIKEC */ \
    || (t) == T__252 /* MEMBER */ || (t) == T__255 /* NAN */ || (t) == T__257 /* NULLS */ \
    || (t) == T__258 /* OUTER */ || (t) == T__260 /* PIVOT */ || (t) == T__263 /* REFERENCE */ \
    || (t) == T__265 /* RETURN */ || (t) == T__268 /* ROLLUP */ || (t) == T__269 /* SEARCH */ \
    || (t) == T__272 /* SQL */ || (t) == T__275 /* TIMESTAMP */ || (t) == T__277 /* UNPIVOT */ \
    || (t) == T__280 /* WHEN */)
#define VN_NAME_START(t) ((t) == ID || (t) == T__193 /* ROWID */ || (t) == T__195 /* ROWNUM */ || VN_KEYWORD_NAME(t))
#define VN_EXPRESSION_START(t) (VN_NAME_START(t) || (t) == NUMBER || (t) == PLUS || (t) == MINUS \
    || (t) == QUOTED_STRING || (t) == QSTRING || (t) == BINDVAR || (t) == COLON \
    || (t) == T__227 /* CAST */ || (t) == T__228 /* CLUSTER_SET */ || (t) == T__229 /* CONNECT_BY_ROOT */ \
    || (t) == T__232 /* CURSOR */ || (t) == T__133 /* DATE */ || (t) == T__143 /* FALSE */ \
    || (t) == T__162 /* LEVEL */ || (t) == T__175 /* NULL */ || (t) == T__185 /* PRIOR */ \
    || (t) == T__199 /* SET */ || (t) == T__207 /* SYSDATE */ || (t) == T__212 /* TRUE */ \
    || (t) == T__217 /* USER */)
#define VN_CONTINUATION(t) ((t) == ASTERISK || (t) == PLUS || (t) == MINUS || (t) == DIVIDE \
    || (t) == VERTBAR || (t) == DOUBLEVERTBAR || (t) == T__226 /* AT */)
#define VN_PRIMARY_START(t) ((VN_EXPRESSION_START(t) && (t) != PLUS && (t) != MINUS \
    && (t) != T__185 /* PRIOR */ && (t) != T__229 /* CONNECT_BY_ROOT */) || (t) == LPAREN)
#define VN_ARGUMENT_START(t) ((VN_EXPRESSION_START(t) && (t) != PLUS) || (t) == LPAREN \
    || (t) == RPAREN || (t) == ASTERISK)
#define VN_CALL_WORD(t) ((t) == COMMA || (t) == T__113 /* ALL */ || (t) == T__138 /* DISTINCT */ \
    || (t) == T__215 /* UNIQUE */ || (t) == T__242 /* IGNORE */ || (t) == T__264 /* RESPECT */)
        /* Each state examines the token after those its path has
         * examined. */
        int           st = 0;
        ANTLR3_UINT32 i  = 1;
        ANTLR3_UINT32 t;

        while (isNullForm == 0)
        {
            t = LA(i);
            i++;
            switch (st)
            {
            case 0:
                switch (t)
                {
                case ID:             st = 1;  break;
                case T__237:         st = 2;  break;  /* EXTRACT */
                case T__193:         st = 3;  break;  /* ROWID */
                case T__195:         st = 4;  break;  /* ROWNUM */
                case T__175:         st = 5;  break;  /* NULL */
                case T__207:         st = 6;  break;  /* SYSDATE */
                case T__217:         st = 7;  break;  /* USER */
                case T__162:         st = 8;  break;  /* LEVEL */
                case BINDVAR:        st = 9;  break;
                case COLON:          st = 10; break;
                case T__244:         st = 12; break;  /* INTERVAL */
                case T__272:         st = 13; break;  /* SQL */
                case T__275:         st = 14; break;  /* TIMESTAMP */
                case T__123:         st = 15; break;  /* CASE */
                case T__230:         st = 16; break;  /* COUNT */
                case LPAREN: case NUMBER: case PLUS: case MINUS: case QUOTED_STRING: case QSTRING:
                case T__227: case T__228: case T__229: case T__232: case T__133: case T__143:
                case T__185: case T__199: case T__212:
                    /* CAST CLUSTER_SET CONNECT_BY_ROOT CURSOR DATE FALSE PRIOR SET TRUE */
                    isNullForm = 3;
                    break;
                default:
                    if (VN_KEYWORD_NAME(t)) st = 17; else isNullForm = -1;
                    break;
                }
                break;

            /* A first part that is a name: ID, EXTRACT, ROWID, ROWNUM,
             * INTERVAL, SQL, TIMESTAMP, CASE, COUNT, another keyword. */
            case 1: case 2: case 3: case 4: case 12: case 13: case 14: case 15: case 16: case 17:
                if (t == DOT) st = 18;
                else if (t == LPAREN) st = (st == 1 ? 19 : st == 2 ? 21 : st == 15 ? 25 : 22);
                else if (t == T__161 /* IS */) st = 20;
                else if (VN_CONTINUATION(t) || t == LBRACK) isNullForm = 3;
                else if (st == 12 && (t == QUOTED_STRING || t == QSTRING || t == BINDVAR || t == COLON)) isNullForm = 3;
                else if (st == 13 && (t == FOUND_ATTR || t == NOTFOUND_ATTR || t == ISOPEN_ATTR
                                      || t == ROWCOUNT_ATTR || t == BULK_ROWCOUNT_ATTR)) isNullForm = 3;
                else if (st == 14 && (t == QUOTED_STRING || t == QSTRING)) isNullForm = 3;
                else if (st == 15 && VN_EXPRESSION_START(t)) isNullForm = 3;
                else isNullForm = -1;
                break;

            /* A pseudo-column, a bind variable, or a name with its sign. */
            case 5: case 6: case 7: case 8: case 9: case 24: case 40:
                if (t == LPAREN) isNullForm = 1;
                else if (t == T__161 /* IS */) st = 20;
                else if (VN_CONTINUATION(t)) isNullForm = 3;
                else isNullForm = -1;
                break;

            case 10:
                if (t == NUMBER) st = 24; else isNullForm = -1;
                break;

            /* The part after a dot. */
            case 18:
                if (t == ID) st = 26;
                else if (VN_NAME_START(t)) st = 27;
                else isNullForm = -1;
                break;
            case 37:
                if (t == ID) st = 41;
                else if (VN_NAME_START(t)) st = 42;
                else isNullForm = -1;
                break;
            case 39:
                if (t == ID) st = 46;
                else if (VN_NAME_START(t)) st = 47;
                else isNullForm = -1;
                break;

            /* A name of two or three parts: a fourth part only after ID,
             * ID; a further dot after a third part that is not ID shows an
             * expression. */
            case 26: case 27: case 41: case 46:
                if (t == DOT) st = (st == 26 ? 37 : st == 27 ? 39 : st == 41 ? 50 : 51);
                else if (t == LPAREN) st = 38;
                else if (t == T__161 /* IS */) st = 20;
                else if (VN_CONTINUATION(t)) isNullForm = 3;
                else isNullForm = -1;
                break;
            case 42: case 47: case 52:
                if (t == LPAREN) st = (st == 52 ? 54 : 38);
                else if (t == T__161 /* IS */) st = 20;
                else if (t == DOT || VN_CONTINUATION(t)) isNullForm = 3;
                else isNullForm = -1;
                break;
            case 53:
                if (t == LPAREN) st = 54;
                else if (t == T__161 /* IS */) st = 20;
                else if (VN_CONTINUATION(t)) isNullForm = 3;
                else isNullForm = -1;
                break;
            case 50: case 51:
                if (t == ID) st = (st == 50 ? 52 : 53);
                else if (VN_NAME_START(t)) isNullForm = 3;
                else isNullForm = -1;
                break;

            /* A parenthesis after a name: a call or an outer-join sign. */
            case 19:
                if (t == PLUS) st = 30;
                else if (VN_ARGUMENT_START(t) || VN_CALL_WORD(t) || t == T__116 /* ANY */
                         || t == T__142 /* EXISTS */ || t == T__147 /* FROM */ || t == T__172 /* NOT */)
                    isNullForm = 3;
                else isNullForm = -1;
                break;
            case 21: case 22:
                if (t == PLUS) st = 35;
                else if (VN_ARGUMENT_START(t) || VN_CALL_WORD(t)) isNullForm = 3;
                else isNullForm = -1;
                break;
            case 25:
                if (t == PLUS) st = 36;
                else if (VN_ARGUMENT_START(t) || VN_CALL_WORD(t) || t == T__197 /* SELECT */
                         || t == T__225 /* WITH */)
                    isNullForm = 3;
                else isNullForm = -1;
                break;
            case 38:
                if (t == PLUS) st = 45;
                else if (VN_ARGUMENT_START(t) || t == T__113 /* ALL */ || t == T__138 /* DISTINCT */
                         || t == T__215 /* UNIQUE */)
                    isNullForm = 3;
                else isNullForm = -1;
                break;
            case 54:
                if (t == PLUS) st = 55;
                else if (VN_ARGUMENT_START(t)) isNullForm = 3;
                else isNullForm = -1;
                break;
            case 30: case 35: case 36: case 45:
                if (t == RPAREN) st = 40;
                else if (VN_PRIMARY_START(t)) isNullForm = 3;
                else isNullForm = -1;
                break;
            case 55:
                if (t == RPAREN) isNullForm = 1;
                else if (VN_PRIMARY_START(t)) isNullForm = 3;
                else isNullForm = -1;
                break;

            /* IS, then NOT and the word; then the column form is tried. */
            case 20:
            case 31:
                if (t == T__172 /* NOT */ && st == 20) st = 31;
                else if (t == T__255 /* NAN */ || t == T__243 /* INFINITE */ || t == T__175 /* NULL */)
                    isNullForm = 2;
                else isNullForm = -1;
                break;

            default:
                isNullForm = -1;
                break;
            }
        }
#undef VN_KEYWORD_NAME
#undef VN_NAME_START
#undef VN_EXPRESSION_START
#undef VN_CONTINUATION
#undef VN_PRIMARY_START
#undef VN_ARGUMENT_START
#undef VN_CALL_WORD
    }
}
    : { /* The choice is this rule's own: callers do not see its predicates. */ }
      ( options { backtrack = false; k = 1; }
      : { isNullForm == 1 }?
        column_spec outer_join_sign? r_is r_not? ( k_nan | k_infinite | r_null )
      | { isNullForm == 2 }?
        ( options { k = 1; }
        : ( column_spec outer_join_sign? r_is r_not? ( k_nan | k_infinite | r_null ) )=>
          column_spec outer_join_sign? r_is r_not? ( k_nan | k_infinite | r_null )
        | sql_expression r_is r_not? ( k_nan | k_infinite | r_null )
        )
      | { isNullForm == 3 }?
        sql_expression r_is r_not? ( k_nan | k_infinite | r_null )
      )
    ;
