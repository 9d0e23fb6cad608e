// Which operand stands before the follow token (AT after a datetime
// operand, the minus or the closing parenthesis in an interval): a call
// (alt 1), a CAST (alt 2) or a simple operand (alt 3). Decided from the
// token types alone, at most eight ahead, without speculation: this runs
// at the start of nearly every operand, and for a name that nothing of the
// kind follows the token after the name settles it. alt 0 is a dead end;
// deadEnd then tells the state it was met in.
time_operand_decision[ANTLR3_UINT32 follow] returns [int alt, int deadEnd]
options { memoize = false; }
@init {
    enum {
        NAME_KEYWORD = 1,   /* a keyword token that is also a name */
        LITERAL_START = 2,
        CURSOR_ATTRIBUTE = 4,
        PRIMARY_START = 8,
        EXPRESSION_START = 16
    };
    /* Literal tokens by type: 123 CASE, 133 DATE, 143 FALSE, 162 LEVEL,
     * 175 NULL, 185 PRIOR, 193 ROWID, 195 ROWNUM, 199 SET, 207 SYSDATE,
     * 212 TRUE, 217 USER, 226 AT, 227 CAST, 228 CLUSTER_SET,
     * 229 CONNECT_BY_ROOT, 230 COUNT, 231 CUBE, 232 CURSOR, 233 CYCLE,
     * 236 ESCAPE, 237 EXTRACT, 238 FIRST, 241 GROUPING, 243 INFINITE,
     * 244 INTERVAL, 246 LAST, 248 LIKE2, 249 LIKE4, 250 LIKEC, 252 MEMBER,
     * 255 NAN, 257 NULLS, 258 OUTER, 260 PIVOT, 263 REFERENCE, 265 RETURN,
     * 268 ROLLUP, 269 SEARCH, 272 SQL, 275 TIMESTAMP, 277 UNPIVOT,
     * 280 WHEN. */
    enum { NAME = NAME_KEYWORD | PRIMARY_START | EXPRESSION_START,
           LITERAL = LITERAL_START | PRIMARY_START | EXPRESSION_START,
           PRIMARY = PRIMARY_START | EXPRESSION_START };
    static const ANTLR3_UINT8 classOf[283] = {
        [T__123] = NAME, [T__226] = NAME, [T__230] = NAME, [T__231] = NAME,
        [T__233] = NAME, [T__236] = NAME, [T__237] = NAME, [T__238] = NAME,
        [T__241] = NAME, [T__243] = NAME, [T__244] = NAME, [T__246] = NAME,
        [T__248] = NAME, [T__249] = NAME, [T__250] = NAME, [T__252] = NAME,
        [T__255] = NAME, [T__257] = NAME, [T__258] = NAME, [T__260] = NAME,
        [T__263] = NAME, [T__265] = NAME, [T__268] = NAME, [T__269] = NAME,
        [T__272] = NAME, [T__275] = NAME, [T__277] = NAME, [T__280] = NAME,
        [NUMBER] = LITERAL, [QUOTED_STRING] = LITERAL, [QSTRING] = LITERAL,
        [BINDVAR] = LITERAL, [COLON] = LITERAL, [T__133] = LITERAL,
        [T__212] = LITERAL, [T__143] = LITERAL, [T__175] = LITERAL,
        [T__207] = LITERAL, [T__217] = LITERAL, [T__162] = LITERAL,
        [ID] = PRIMARY, [T__193] = PRIMARY, [T__195] = PRIMARY,
        [LPAREN] = PRIMARY, [T__227] = PRIMARY, [T__228] = PRIMARY,
        [T__232] = PRIMARY, [T__199] = PRIMARY,
        [PLUS] = EXPRESSION_START, [MINUS] = EXPRESSION_START,
        [T__185] = EXPRESSION_START, [T__229] = EXPRESSION_START,
        [FOUND_ATTR] = CURSOR_ATTRIBUTE, [NOTFOUND_ATTR] = CURSOR_ATTRIBUTE,
        [ISOPEN_ATTR] = CURSOR_ATTRIBUTE, [ROWCOUNT_ATTR] = CURSOR_ATTRIBUTE,
        [BULK_ROWCOUNT_ATTR] = CURSOR_ATTRIBUTE
    };
    ANTLR3_UINT32 t = LA(1);
    ANTLR3_UINT8 c = t < 283 ? classOf[t] : 0;
    int k = 2;       /* the position after the last name part read */
    int parts = 1;

    $alt = 0;
    $deadEnd = 0;
    if (t == T__227) {
        $alt = 2;
    } else if (c & LITERAL_START) {
        $alt = 3;
    } else if (t == ID || t == T__193 || t == T__195 || (c & NAME_KEYWORD)) {
        $deadEnd = t == ID ? 1 : t == T__272 ? 2 : t == T__193 ? 3 : t == T__195 ? 4 : t == T__275 ? 7 : 8;
        for (;;) {
            /* After a name of one, two or three parts. */
            t = LA(k);
            c = t < 283 ? classOf[t] : 0;
            if (t == follow
                || (parts == 1 && t == LBRACK)
                || ($deadEnd == 2 && (c & CURSOR_ATTRIBUTE))
                || ($deadEnd == 7 && (t == QUOTED_STRING || t == QSTRING))
                || ($deadEnd == 18 && t == DOT)) {
                $alt = 3;
                break;
            }
            if (t == LPAREN) {
                /* An argument list, or the outer-join mark (+). */
                $deadEnd = 10;
                t = LA(k + 1);
                c = t < 283 ? classOf[t] : 0;
                if (t == PLUS) {
                    $deadEnd = 15;
                    t = LA(k + 2);
                    c = t < 283 ? classOf[t] : 0;
                    if (t == RPAREN) {
                        $alt = 3;
                    } else if (c & PRIMARY_START) {
                        $alt = 1;
                    }
                } else if (t == ASTERISK || t == RPAREN || (c & EXPRESSION_START)) {
                    $alt = 1;
                }
                break;
            }
            if (t != DOT || parts == 3) {
                break;
            }
            /* The next part of the name. */
            $deadEnd = parts == 1 ? 9 : 17;
            t = LA(k + 1);
            c = t < 283 ? classOf[t] : 0;
            if (t == ID) {
                $deadEnd = parts == 1 ? 11 : 18;
            } else if (c & NAME_KEYWORD) {
                $deadEnd = parts == 1 ? 12 : 19;
            } else if (t == T__193) {
                $deadEnd = parts == 1 ? 13 : 20;
            } else if (t == T__195) {
                $deadEnd = parts == 1 ? 14 : 21;
            } else {
                break;
            }
            parts++;
            k += 2;
        }
    }
}
    :
    ;

// An operand taken into a time zone: x AT LOCAL, x AT TIME ZONE zone.
// The operand is a call, a CAST or a simple operand, never arithmetic or
// in parentheses; it is never itself a datetime expression, so a second AT
// is left to the caller. A string zone is the string alone.
datetime_expression
    : d=time_operand_decision[T__226]!
      {
          if ($d.alt == 0)
          {
              CONSTRUCTEX();
              EXCEPTION->type = ANTLR3_NO_VIABLE_ALT_EXCEPTION;
              EXCEPTION->message = (void *)"";
              EXCEPTION->decisionNum = 160;
              EXCEPTION->state = $d.deadEnd;
              goto ruledatetime_expressionEx;
          }
      }
      // While speculating the dead end only fails the attempt.
      { $d.alt != 0 }?
      ( options { k = 1; backtrack = false; } :
        { $d.alt == 1 }?=> function_expression
      | { $d.alt == 2 }?=> cast_function
      | { $d.alt == 3 }?=> simple_expression
      )
      k_at
      ( options { k = 1; backtrack = false; } :
        ( k_local )=> k_local
      | k_time k_zone
        ( options { k = 1; backtrack = false; } :
          ( quoted_string )=> quoted_string
        | ( k_dbtimezone )=> k_dbtimezone
        | ( k_sessiontimezone )=> k_sessiontimezone
        | sql_expression
        )
      )
    ;
