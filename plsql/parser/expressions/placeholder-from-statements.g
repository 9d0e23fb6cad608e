// PLACEHOLDER: a sliver of the expression grammar, enough to exercise the
// statement rules: names, calls, numbers, strings, NULL, CASE, one
// comparison.

expression
    : numeric_expression ( ( EQ | LTH | GTH ) numeric_expression )?
    ;

numeric_expression
    : primary_expression
    ;

primary_expression
    : (k_case)=> case_statement
    | variable_or_function_call
    | INTEGER
    | QUOTED_STRING
    | k_null
    | LPAREN expression RPAREN
    ;

variable_or_function_call
    : call_part_first[T_USE] ( (DOT call_part_next[T_USE])=> DOT call_part_next[T_USE] )*
    ;

call_parameters
    : LPAREN ( call_parameter ( COMMA call_parameter )* )? RPAREN
    ;

call_parameter
    : ( ID ARROW )? expression
    ;

bind_variable
    : b=BINDVAR
        { if (BACKTRACKING == 0) { $b->setType($b, T_BINDVAR_NAME); markName(CTX, $b, T_BINDVAR_NAME, T_USE); } }
    | COLON i=ID
        { if (BACKTRACKING == 0) { $i->setType($i, T_BINDVAR_NAME); markName(CTX, $i, T_BINDVAR_NAME, T_USE); } }
    ;
