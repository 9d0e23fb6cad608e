
call_parameters
    : LPAREN ( call_parameter ( COMMA call_parameter )* )? RPAREN
    ;

// Only an ID names a parameter; the name is left unmarked.
call_parameter
    : ( ID ARROW )? expression
    ;

// A bare ID that is no datatype is still taken as a type name.
cast_expression
    : k_cast LPAREN expression k_as
      ( options { backtrack = true; } : datatype | identifier[T_DATATYPE_NAME, T_USE] )
      RPAREN
    ;

// Chosen for any name followed by ( ID FROM; neither the name nor the
// field words are checked.
extract_call
    : identifier[T_FUNCTION_NAME, 0] LPAREN identifier[T_RESERVED, 0] r_from expression
      ( identifier[T_RESERVED, 0] r_to identifier[T_RESERVED, 0] )?
      RPAREN
    ;
