update_statement
    : r_update
      ( k_only LPAREN dml_table_expression_clause RPAREN
      | dml_table_expression_clause
      )
      t_alias[T_DECL]?
      update_set_clause
      where_clause?
      returning_clause?
      error_logging_clause?
    ;

// After VALUE ( alias ) = a parenthesis is an expression unless only a
// query parses there; after column = it is a query unless only an
// expression does.
update_set_clause
    : r_set
      ( k_value LPAREN t_alias[T_DECL] RPAREN EQ
        ( ( sql_expression )=> sql_expression
        | subquery
        )
      | ( update_set_columns_subquery | update_set_column_value )
        ( COMMA ( update_set_columns_subquery | update_set_column_value ) )*
      )
    ;

update_set_columns_subquery
    : LPAREN column_specs RPAREN EQ subquery
    ;

update_set_column_value
    : column_spec EQ
      ( r_default
      | ( subquery )=> subquery
      | sql_expression
      )
    ;
