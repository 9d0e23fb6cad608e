// The simple CASE form after the CASE word: an operand and at least one
// WHEN group; a comparison cannot stand where a value does. CASE and its searched form are in 30-case.g.
simple_case_expression
    : nested_expression ( k_when nested_expression r_then nested_expression )+
    ;
// Split: forms tried whole sort before 50-calls.g, the parts they call after it; a move reorders the parser context.
else_clause
    : r_else nested_expression
    ;
