// The simple CASE form after the CASE word: an operand and at least one
// WHEN group; a comparison cannot stand where a value does.
simple_case_expression
    : nested_expression ( k_when nested_expression r_then nested_expression )+
    ;

else_clause
    : r_else nested_expression
    ;
