
// PLACEHOLDER: the statement rules that expressions call or need to be
// reached, in their final shapes but with plain decisions; dropped when the
// statement rules land.

return_statement
    : return_statement_sub -> ^(T_RETURN return_statement_sub)
    ;

return_statement_sub
    : k_return expression?
    ;

assign_or_call_statement
    : ( lvalue ASSIGN )=> lvalue ASSIGN expression -> ^(T_ASSIGN lvalue ASSIGN expression)
    | lvalue -> ^(T_CALL lvalue)
    ;

lvalue
    : call_part_first[T_USEL] ( DOT call_part_next[T_USEL] )*
    ;

call_part_first[int usage]
    : ( bind_variable | variable_name[$usage] ) dblink?
      ( LPAREN ( call_parameter ( COMMA call_parameter )* )? RPAREN )?
    ;

call_part_next[int usage]
    : variable_name_ex[$usage] dblink?
      ( LPAREN ( call_parameter ( COMMA call_parameter )* )? RPAREN )?
    ;

delete_call
    : k_delete ( LPAREN call_parameter? RPAREN )?
    ;

dblink
    : AT_SIGN identifier[T_DBLINK_NAME, T_USE] ( ( DOT ID )=> DOT identifier[T_DBLINK_NAME, T_USE] )*
    ;

// PLACEHOLDER: CASE with expression branches only.
case_statement
    : case_statement_sub -> ^(T_CASE case_statement_sub)
    ;

case_statement_sub
    : k_case expression? ( k_when expression k_then expression )+
      ( k_else expression )? k_end k_case?
    ;
