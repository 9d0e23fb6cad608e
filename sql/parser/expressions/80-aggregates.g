// The function of an aggregate call. COUNT is always the keyword, never
// a name. The aggregate call, aggregate_function, is in 40-aggregate.g.
aggregate_function_name
    : k_count
    | qualified_function_name
    ;
// Split: the forms below serve 40-aggregate.g, two of them 45-analytic.g too, so they sort after both, among the parts.
// The hypothetical-set forms. Their ordering is matched word by word, so
// it makes no ORDER BY node; an option or a further item is taken only
// where it parses whole, so the list ends before anything else.
percent_rank_aggregate
    : k_percent_rank LPAREN expression_list RPAREN
      k_within r_group LPAREN r_order r_by
      sql_expression
      ( ( r_asc )=> r_asc | ( r_desc )=> r_desc )?
      ( ( k_nulls ( k_first | k_last ) )=> k_nulls ( k_first | k_last ) )?
      ( ( COMMA sql_expression ( r_asc | r_desc )? ( k_nulls ( k_first | k_last ) )? )=>
        COMMA sql_expression
        ( ( r_asc )=> r_asc | ( r_desc )=> r_desc )?
        ( ( k_nulls ( k_first | k_last ) )=> k_nulls ( k_first | k_last ) )?
      )*
      RPAREN
    ;

dense_rank_aggregate
    : k_dense_rank LPAREN expression_list RPAREN
      k_within r_group LPAREN r_order r_by
      sql_expression
      ( ( r_asc )=> r_asc | ( r_desc )=> r_desc )?
      ( ( k_nulls ( k_first | k_last ) )=> k_nulls ( k_first | k_last ) )?
      ( ( COMMA sql_expression ( r_asc | r_desc )? ( k_nulls ( k_first | k_last ) )? )=>
        COMMA sql_expression
        ( ( r_asc )=> r_asc | ( r_desc )=> r_desc )?
        ( ( k_nulls ( k_first | k_last ) )=> k_nulls ( k_first | k_last ) )?
      )*
      RPAREN
    ;

// One argument only. The OVER part is entered on its shape alone (a word,
// a parenthesis and what can open an analytic clause); the word itself
// is then checked as OVER.
first_last_aggregate
    : aggregate_function_name LPAREN
      ( ASTERISK | ( r_distinct | r_unique | r_all )? sql_expression )
      RPAREN k_keep LPAREN k_dense_rank ( k_first | k_last ) order_by_clause RPAREN
      // 'ORDER' is T__183, 'PARTITION' T__259; the empty action keeps the
      // word test of OVER out of the choice.
      ( { LA(1) == ID && LA(2) == LPAREN
          && (LA(3) == RPAREN || LA(3) == T__183 || LA(3) == T__259) }?=>
        {} k_over LPAREN analytic_clause RPAREN
      )?
    ;

// The delimiter is a string literal only, and OVER holds a partition
// clause and nothing else.
listagg_function
    : k_listagg LPAREN sql_expression ( COMMA quoted_string )? RPAREN
      k_within r_group LPAREN order_by_clause RPAREN
      // 'PARTITION' is T__259.
      ( { LA(1) == ID && LA(2) == LPAREN && LA(3) == T__259 }?=>
        {} k_over LPAREN query_partition_clause RPAREN
      )?
    ;
