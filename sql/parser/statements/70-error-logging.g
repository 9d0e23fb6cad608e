// LOG ERRORS [INTO [schema .] table] [( tag )] [REJECT LIMIT n|UNLIMITED].
// An INTO that does not name a table is left to the caller, as is a
// parenthesis that does not open a tag.
error_logging_clause
    : k_log k_errors
      ( ( r_into ( schema_name DOT )? table_name )=> r_into ( schema_name DOT )? table_name )?
      ( LPAREN simple_expression RPAREN )?
      ( k_reject k_limit ( NUMBER | k_unlimited ) )?
    ;
