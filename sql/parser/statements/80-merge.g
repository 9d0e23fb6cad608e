// The WHEN clauses may come in either order; a WHEN that opens neither is
// left to the caller.
merge_statement
    : k_merge r_into ( schema_name DOT )? table_name t_alias[T_DECL]?
      k_using
      ( subquery
      | ( schema_name DOT )? table_name
      )
      t_alias[T_DECL]?
      r_on LPAREN sql_condition RPAREN
      ( ( k_when k_matched )=> merge_update_clause merge_insert_clause?
      | ( k_when r_not k_matched )=> merge_insert_clause merge_update_clause?
      )?
      error_logging_clause?
    ;

merge_update_clause
    : k_when k_matched r_then r_update r_set
      column_spec EQ ( r_default | sql_expression )
      ( COMMA column_spec EQ ( r_default | sql_expression ) )*
      where_clause?
      ( r_delete where_clause )?
    ;

merge_insert_clause
    : k_when r_not k_matched r_then r_insert
      ( LPAREN column_specs RPAREN )?
      r_values LPAREN
      ( r_default | sql_expression )
      ( COMMA ( r_default | sql_expression ) )*
      RPAREN
      where_clause?
    ;
