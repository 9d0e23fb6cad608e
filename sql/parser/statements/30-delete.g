// An identifier or RETURN right after the target is always its alias, so
// RETURN there never opens a RETURN clause: the choice looks at that one
// token only.
delete_statement
    : r_delete r_from?
      ( k_only LPAREN dml_table_expression_clause RPAREN
      | dml_table_expression_clause
      )
      ( options { k = 1; } : ( t_alias[T_DECL] )=> t_alias[T_DECL] )?
      where_clause?
      returning_clause?
      error_logging_clause?
    ;
