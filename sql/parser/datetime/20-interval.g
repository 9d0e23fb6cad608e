// The shape of an interval's unit part, by token types: a word, an
// optional (number), TO and a word. deadEnd is -1 when the shape fits;
// the words themselves are then told apart by their text.
interval_unit_decision returns [int deadEnd]
options { memoize = false; }
@init {
    int word = 3;   /* the position of the word after TO; 'TO' is T__210 */

    $deadEnd = -1;
    if (LA(1) != ID) {
        $deadEnd = 0;
    } else if (LA(2) == LPAREN) {
        if (LA(3) != NUMBER) {
            $deadEnd = 2;
        } else if (LA(4) != RPAREN) {
            $deadEnd = 4;
        } else if (LA(5) != T__210) {
            $deadEnd = 6;
        } else {
            word = 6;
        }
    } else if (LA(2) != T__210) {
        $deadEnd = 1;
    }
    if ($deadEnd < 0 && LA(word) != ID) {
        $deadEnd = 3;
    }
}
    :
    ;

// (a - b) DAY TO SECOND, (a - b) YEAR TO MONTH, with optional precisions.
// Each operand is one term: a call, a CAST or a simple operand.
interval_expression
    : LPAREN
      first=time_operand_decision[MINUS]!
      {
          if ($first.alt == 0)
          {
              CONSTRUCTEX();
              EXCEPTION->type = ANTLR3_NO_VIABLE_ALT_EXCEPTION;
              EXCEPTION->message = (void *)"";
              EXCEPTION->decisionNum = 163;
              EXCEPTION->state = $first.deadEnd;
              goto ruleinterval_expressionEx;
          }
      }
      { $first.alt != 0 }?
      ( options { k = 1; backtrack = false; } :
        { $first.alt == 1 }?=> function_expression
      | { $first.alt == 2 }?=> cast_function
      | { $first.alt == 3 }?=> simple_expression
      )
      MINUS
      second=time_operand_decision[RPAREN]!
      {
          if ($second.alt == 0)
          {
              CONSTRUCTEX();
              EXCEPTION->type = ANTLR3_NO_VIABLE_ALT_EXCEPTION;
              EXCEPTION->message = (void *)"";
              EXCEPTION->decisionNum = 164;
              EXCEPTION->state = $second.deadEnd;
              goto ruleinterval_expressionEx;
          }
      }
      { $second.alt != 0 }?
      ( options { k = 1; backtrack = false; } :
        { $second.alt == 1 }?=> function_expression
      | { $second.alt == 2 }?=> cast_function
      | { $second.alt == 3 }?=> simple_expression
      )
      RPAREN
      unit=interval_unit_decision!
      {
          if ($unit.deadEnd >= 0)
          {
              CONSTRUCTEX();
              EXCEPTION->type = ANTLR3_NO_VIABLE_ALT_EXCEPTION;
              EXCEPTION->message = (void *)"";
              EXCEPTION->decisionNum = 169;
              EXCEPTION->state = $unit.deadEnd;
              goto ruleinterval_expressionEx;
          }
      }
      { $unit.deadEnd < 0 }?
      ( options { k = 1; backtrack = false; } :
        // DAY only where the whole tail parses: a trailing ( must hold a
        // number, or the input is no interval at all.
        ( k_day ( LPAREN NUMBER RPAREN )? r_to k_second ( LPAREN NUMBER RPAREN )? )=>
        k_day ( LPAREN NUMBER RPAREN )? r_to k_second
        ( options { k = 1; backtrack = false; } :
          { LA(1) == LPAREN && LA(2) == NUMBER }?=> LPAREN NUMBER RPAREN
        )?
      | k_year ( LPAREN NUMBER RPAREN )? r_to k_month
        ( options { k = 1; backtrack = false; } :
          { LA(1) == LPAREN && LA(2) == NUMBER }?=> LPAREN NUMBER RPAREN
        )?
      )
    ;
