// Statements that begin with a name: assignment, procedure call and the
// collection DELETE method. The name-path rules are shared with the
// expression operands, which pass T_USE where a target passes T_USEL.
// Choices that lookahead alone cannot make backtrack on the block: a written
// predicate would be tried at every visit, not only where it is needed.

assign_or_call_statement
    : (lvalue DOT delete_call)=> lvalue DOT delete_call
        -> ^(T_CALL lvalue DOT delete_call)
    | (lvalue ASSIGN expression)=> lvalue ASSIGN expression
        -> ^(T_ASSIGN lvalue ASSIGN expression)
    | lvalue
        -> ^(T_CALL lvalue)
    ;

lvalue
    : call_part_first[T_USEL]
      ( options { backtrack = true; } : DOT call_part_next[T_USEL] )*
    ;

call_part_first[int usage]
    : ( bind_variable | variable_name[$usage] ) dblink?
      ( options { backtrack = true; } :
        LPAREN ( call_parameter ( COMMA call_parameter )* )? RPAREN
      )?
    ;

call_part_next[int usage]
    : variable_name_ex[$usage] dblink?
      ( options { backtrack = true; } :
        LPAREN ( call_parameter ( COMMA call_parameter )* )? RPAREN
      )?
    ;

delete_call
    : k_delete ( options { backtrack = true; } : LPAREN call_parameter? RPAREN )?
    ;

dblink
    : AT_SIGN identifier[T_DBLINK_NAME, T_USE]
      ( (DOT identifier[T_DBLINK_NAME, T_USE])=> DOT identifier[T_DBLINK_NAME, T_USE] )*
    ;
