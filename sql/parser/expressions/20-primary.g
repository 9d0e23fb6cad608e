// One operand, chosen by the next token and then by trying its forms in
// this order; the first that parses from here wins. Most forms can begin
// with a name, so the order decides: an operand followed by AT is a
// datetime expression, a dotted call an object access, a call with one
// argument an aggregate, and only what none of those take is a plain call
// or a simple operand.
//
// The empty action keeps the predicates below out of the callers' decisions.
primary_expression
options { k = 1; }
    : {}
      ( ( extract_function )=> extract_function
      | ( interval_literal )=> interval_literal
      | ( datetime_expression )=> datetime_expression
      | ( interval_expression )=> interval_expression
      | ( parenthesized_expression )=> parenthesized_expression
      | ( k_cursor LPAREN )=> cursor_expression
      | ( k_cast LPAREN )=> cast_function
      | ( k_cluster_set LPAREN )=> data_mining_function
        // An operand in parentheses followed by a method call is the
        // parenthesised operand alone; the call is left to the caller.
      | ( { LA(1) != LPAREN }? object_access_expression )=> object_access_expression
      | ( case_expression )=> case_expression
      | ( special_function_expression )=> special_function_expression
      | ( analytic_function )=> analytic_function
      | ( aggregate_function )=> aggregate_function
      | ( function_expression )=> function_expression
      | ( simple_expression )=> simple_expression
      | ( LPAREN ( r_select | r_with ) )=> subquery
      )
    ;
