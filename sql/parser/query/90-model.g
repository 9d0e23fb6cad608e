// The MODEL clause: the main model first, then cell reference options, a
// RETURN clause and reference models, each of the last three taken only
// when it parses whole (options that begin with UNIQUE on that word).
// A reference model's query stands in two pairs of parentheses, its own
// and the subquery's. (T__215 is UNIQUE, T__242 IGNORE, T__256 NAV.)

model_clause
    : k_model main_model
      ( options { backtrack = false; k = 1; }
      : { LA(1) == T__215 }?=> {} cell_reference_options
      | { LA(1) == T__242 || LA(1) == ID }?=> ( options { k = 1; } : (cell_reference_options)=> cell_reference_options )?
      )?
      ( (return_rows_clause)=> return_rows_clause )?
      ( options { k = 1; } : (reference_model)=> reference_model )*
        -> ^(T_MODEL k_model main_model cell_reference_options? return_rows_clause? reference_model*)
    ;

// Both parts are optional: the rule may match nothing. An identifier before
// NAV must be KEEP (the empty action keeps that word test out of the choice).
cell_reference_options
    : ( options { backtrack = false; k = 1; } : { LA(2) == T__256 }?=> {} ( k_ignore | k_keep ) k_nav )?
      ( r_unique ( k_dimension | k_single k_reference ) )?
    ;

return_rows_clause
    : k_return ( k_updated | r_all ) r_rows
    ;

reference_model
    : k_reference reference_model_name r_on LPAREN subquery RPAREN
      model_column_clauses cell_reference_options
    ;

reference_model_name
    : identifier[T_UNKNOWN, 0]
    ;

main_model
    : ( k_main main_model_name )? model_column_clauses cell_reference_options model_rules_clause
    ;

main_model_name
    : identifier[T_UNKNOWN, 0]
    ;

model_column_clauses
    : ( query_partition_clause column_spec? )?
      k_dimension r_by LPAREN model_column_list RPAREN
      k_measures LPAREN model_column_list RPAREN
    ;

model_column_list
    : model_column ( COMMA model_column )*
    ;

model_column
    : sql_expression ( r_as? column_spec )?
    ;
