// The expression chain. No level adds a node: operands and operators stay
// siblings in the caller's tree, in input order, so a + b * c and a * b + c
// both list five elements.

sql_expression
    : additive_expression
    ;

// A step is taken only when a whole operand follows its operator; an
// operator that none follows is left to the caller.
additive_expression
    : multiplicative_expression
      ( ( ( PLUS | MINUS | concatenation_op ) multiplicative_expression )=>
        ( PLUS | MINUS | concatenation_op ) multiplicative_expression
      )*
    ;

multiplicative_expression
    : unary_expression
      ( ( ( ASTERISK | DIVIDE ) unary_expression )=>
        ( ASTERISK | DIVIDE ) unary_expression
      )*
    ;

// One prefix at most: a second one reaches the operand and fails there.
unary_expression
    : ( PLUS | MINUS | r_prior | k_connect_by_root )? primary_expression
    ;
