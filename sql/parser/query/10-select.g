// The SELECT statement and its query block. Every optional clause after
// the FROM list is taken only when the whole clause parses: one that does
// not is left, first token and all, to whoever called the statement.
// The INTO list is parsed and its names marked, but stays out of the tree,
// as does a WITH clause in front of a parenthesised query.

select_statement
@init { ANTLR3_BOOLEAN operand = unionOperand(CTX); }
@after { operandBuilt(CTX, operand, retval.tree); }
    : subquery_factoring_clause?
      ( r_select ( r_distinct | r_unique | r_union | r_all )? select_list
        ( r_into data_item ( COMMA data_item )* )?
        r_from table_reference_list
        ( (where_clause)=> where_clause )?
        ( (hierarchical_query_clause)=> hierarchical_query_clause )?
        ( (group_by_clause)=> group_by_clause )?
        ( (k_model ( k_main | k_partition | k_dimension ))=> model_clause )?
        ( options { k = 1; backtrack = false; } : { operand }?=> query_tail[ANTLR3_TRUE, ANTLR3_FALSE] )?
        // The clauses after a whole query (an operand leaves them to query_tail),
        // each taken when it parses: a gate each, since one optional group that
          ( options { backtrack = false; } : { !operand && unionAhead(CTX) }?=> union_clause )*
          ( options { backtrack = false; } : { !operand && forUpdateAhead(CTX) }?=> fu1=for_update_clause )?
          ( options { backtrack = false; } : { !operand && orderByAhead(CTX) }?=> order_by_clause )?
          ( options { backtrack = false; } : { !operand && forUpdateAhead(CTX) }?=> fu2=for_update_clause )?
        // may take nothing has the generator weigh every word that may follow.
          -> ^(T_SELECT subquery_factoring_clause? r_select r_distinct? r_unique? r_union? r_all?
                select_list ^(T_FROM r_from table_reference_list) where_clause?
                hierarchical_query_clause? group_by_clause? model_clause? union_clause*
                $fu1? order_by_clause? $fu2?)
      | subquery
          -> ^(T_SUBQUERY subquery)
      )
    ;

// Reached only through the parser context: the clauses are taken on their
// first word, so a malformed one is an error here.
query_block
    : r_select ( r_distinct | r_unique | r_all )? select_list
      r_from table_reference_list
      where_clause? hierarchical_query_clause? group_by_clause?
      ( (k_model ( k_main | k_partition | k_dimension ))=> model_clause )?
    ;

where_clause
    : r_where sql_condition -> ^(T_WHERE r_where sql_condition)
    ;
