insert_statement
    : r_insert
      ( single_table_insert
      | multi_table_insert
      )
    ;

// RETURNING only after VALUES; error logging after any source.
single_table_insert
    : insert_into_clause
      ( values_clause returning_clause?
      | ( select_statement )=> select_statement
      | subquery
      )
      error_logging_clause?
    ;

// An identifier or WHEN right after the target is always its alias: the
// choice looks at that one token only.
insert_into_clause
    : r_into dml_table_expression_clause
      ( options { k = 1; } : ( t_alias[T_DECL] )=> t_alias[T_DECL] )?
      ( LPAREN column_specs RPAREN )?
    ;

values_clause
    : r_values LPAREN
      ( r_default | sql_expression )
      ( COMMA ( r_default | sql_expression ) )*
      RPAREN
    ;

returning_clause
    : ( k_return | k_returning )
      sql_expression ( COMMA sql_expression )*
      r_into data_item ( COMMA data_item )*
    ;

data_item
    : sql_identifier[T_UNKNOWN, 0]
    | bind_variable
    ;
