// A parenthesised query and the clauses that may follow its closing
// parenthesis; the parentheses stay in the tree as leaves. The first form
// is tried with its clauses taken greedily, so a malformed clause after a
// plain query sends it to the second form, where the inner query has to
// be parenthesised itself. Each form then takes a clause only when the
// whole clause parses.

subquery
    : ( LPAREN select_statement RPAREN
        group_by_clause?
        ( (k_model ( k_main | k_partition | k_dimension ))=> model_clause )?
        union_clause*
        for_update_clause?
        order_by_clause?
        for_update_clause?
      )=>
      LPAREN select_statement RPAREN
      ( (group_by_clause)=> group_by_clause )?
      ( (k_model ( k_main | k_partition | k_dimension ))=> model_clause )?
      ( (union_clause)=> union_clause )*
      ( (for_update_clause)=> for_update_clause )?
      ( (order_by_clause)=> order_by_clause )?
      ( (for_update_clause)=> for_update_clause )?
    | LPAREN subquery RPAREN
      ( (group_by_clause)=> group_by_clause )?
      ( (k_model ( k_main | k_partition | k_dimension ))=> model_clause )?
      ( (union_clause)=> union_clause )*
      ( (for_update_clause)=> for_update_clause )?
      ( (order_by_clause)=> order_by_clause )?
      ( (for_update_clause)=> for_update_clause )?
    ;

// One set operator and its right operand. The operand takes every set
// operator, ORDER BY and FOR UPDATE that follows it, so a chain nests to
// the right. A parenthesised operand is a statement whenever it parses as
// one (and so stands under T_SUBQUERY); only a malformed one is read as a
// bare subquery, to report the error where it lies.
union_clause
    : ( r_union r_all? | r_intersect | r_minus )
      ( select_statement | subquery )
        -> ^(T_UNION r_union? r_all? r_intersect? r_minus? select_statement? subquery?)
    ;
