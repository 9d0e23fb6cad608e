// A parenthesised query and the clauses that may follow its closing
// parenthesis; the parentheses stay in the tree as leaves. The first form
// is tried with its clauses taken greedily, so a malformed clause after a
// plain query sends it to the second form, where the inner query has to
// be parenthesised itself. Each form then takes a clause only when the
// whole clause parses.

subquery
@init {
    ANTLR3_BOOLEAN operand = selectOperand(CTX);
    ANTLR3_BOOLEAN strict  = operand && BACKTRACKING > 0 && LA(2) != LPAREN;
    CTX->vostrelFold.note  = operand && BACKTRACKING > 0;
}
    : ( ( options { backtrack = false; k = 1; }
        : { CTX->vostrelFold.note }?=> LPAREN
        | LPAREN select_statement RPAREN
          group_by_clause?
        ( (k_model ( k_main | k_partition | k_dimension ))=> model_clause )?
          union_clause*
          for_update_clause?
          order_by_clause?
          for_update_clause?
        )
      )=>
      LPAREN select_statement RPAREN
      ( options { backtrack = false; k = 1; }
      : { strict }?=> group_by_clause
      | (group_by_clause)=> group_by_clause
      )?
      ( (k_model ( k_main | k_partition | k_dimension ))=> model_clause )?
      ( options { k = 1; backtrack = false; } : { operand }?=> query_tail[ANTLR3_TRUE, strict] )?
      // The clauses after a whole query, each taken when it parses (as in
      // select_statement).
        ( options { backtrack = false; } : { !operand && unionAhead(CTX) }?=> union_clause )*
        ( options { backtrack = false; } : { !operand && forUpdateAhead(CTX) }?=> for_update_clause )?
        ( options { backtrack = false; } : { !operand && orderByAhead(CTX) }?=> order_by_clause )?
        ( options { backtrack = false; } : { !operand && forUpdateAhead(CTX) }?=> for_update_clause )?
      // (An operand leaves them to query_tail.)
    | LPAREN subquery RPAREN
      ( options { k = 1; } : (group_by_clause)=> group_by_clause )?
      ( (k_model ( k_main | k_partition | k_dimension ))=> model_clause )?
      ( options { k = 1; backtrack = false; } : { operand }?=> query_tail[ANTLR3_TRUE, ANTLR3_FALSE] )?
      // The clauses after a whole query, each taken when it parses (as in
      // select_statement).
        ( options { backtrack = false; } : { !operand && unionAhead(CTX) }?=> union_clause )*
        ( options { backtrack = false; } : { !operand && forUpdateAhead(CTX) }?=> for_update_clause )?
        ( options { backtrack = false; } : { !operand && orderByAhead(CTX) }?=> order_by_clause )?
        ( options { backtrack = false; } : { !operand && forUpdateAhead(CTX) }?=> for_update_clause )?
      // (An operand leaves them to query_tail.)
    ;

// One set operator and its right operand. The operand takes every set
// operator, ORDER BY and FOR UPDATE that follows it, so a chain nests to
// the right. A parenthesised operand is a statement whenever it parses as
// one (and so stands under T_SUBQUERY); only a malformed one is read as a
// bare subquery, to report the error where it lies.
union_clause
@init { ANTLR3_BOOLEAN looped = unionLooped(CTX); }
    : ( r_union r_all? | r_intersect | r_minus )
      ( options { backtrack = false; }
      : { BACKTRACKING == 0 }?=> ( select_statement | subquery )
      | select_statement
      )
      ( options { k = 1; backtrack = false; } : { !looped }?=> query_tail[ANTLR3_FALSE, ANTLR3_FALSE] )?
        -> ^(T_UNION r_union? r_all? r_intersect? r_minus? select_statement? subquery?)
    ;

// The tail of a set operator's operand: the operand stops there, and the
// union_clause that read it reads the tail of the whole chain in a loop
// (query_tail.h), so a chain of any length keeps one depth. The loop is all
// of the rule; the alternatives only name what it calls.
query_tail[ANTLR3_BOOLEAN operand, ANTLR3_BOOLEAN strict]
options { memoize = false; backtrack = false; }
@init {
    retval.start = LT(1);
    queryTail(CTX, operand, strict);
    retval.stop = LT(-1);
    retval.tree = NULL;
    return retval;
}
    : union_clause | for_update_clause | order_by_clause
    ;
