// CASE: a WHEN right after CASE starts the simple form only where a whole
// simple form (an operand named WHEN and at least one branch) parses;
// otherwise it starts the searched form. The simple form and ELSE are in 62-case.g.
case_expression
    : r_case
      // Only a WHEN leaves both forms open; there the simple form is tried
      // whole first.
      ( options { k = 1; } :
        simple_case_expression
      | searched_case_expression
      )
      else_clause?
      k_end
    ;
// Split: forms tried whole sort before 50-calls.g, the parts they call after it; a move reorders the parser context.
searched_case_expression
    : ( k_when sql_condition r_then nested_expression )+
    ;
