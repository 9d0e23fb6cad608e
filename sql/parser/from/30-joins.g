// ANSI joins. A join item is a table reference, or a parenthesised join,
// followed by one or more joins; a parenthesised join may also stand
// alone. Each join is taken only when it parses whole, so a malformed one
// ends the item and is left to the caller.

join_clause
    : ( LPAREN join_clause RPAREN | table_reference )
      ( inner_cross_join_clause | outer_join_clause )+
    | LPAREN join_clause RPAREN
    ;

// The INNER form takes any number of ON and USING parts, none included;
// CROSS and NATURAL take none.
inner_cross_join_clause
    : k_inner? k_join table_reference
      ( r_on sql_condition
      | k_using LPAREN column_specs RPAREN
      )*
    | ( k_cross | k_natural k_inner? ) k_join table_reference
    ;

outer_join_clause
    : query_partition_clause?
      ( outer_join_type k_join
      | k_natural outer_join_type? k_join
      )
      table_reference
      query_partition_clause?
      ( r_on sql_condition
      | k_using LPAREN column_specs RPAREN
      )?
    ;

query_partition_clause
    : k_partition r_by expression_list
    ;

outer_join_type
    : ( k_full | k_left | k_right ) k_outer?
    ;
