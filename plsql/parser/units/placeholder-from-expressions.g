
// PLACEHOLDER: enough of datatype for CAST, until the datatype rules land.
datatype
    : k_date ( LPAREN numeric_literal RPAREN )?
    | r_varchar2 ( LPAREN numeric_literal RPAREN )?
    | identifier[T_DATATYPE_NAME, T_USE]
      ( LPAREN numeric_literal ( COMMA numeric_literal )? RPAREN )?
    ;
