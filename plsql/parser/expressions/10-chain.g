
// The operator chain. No level adds a node: operators, keywords and
// operands stay siblings in the caller's tree, in input order.

expression
    : or_expression
    ;

or_expression
    : and_expression ( k_or and_expression )*
    ;

and_expression
    : not_expression ( k_and not_expression )*
    ;

// One prefix NOT only; a second one reaches the operand and fails there.
not_expression
    : k_not? comparison_expression
    ;

// At most one comparison: A = B = C leaves the second = to the caller.
comparison_expression
    : is_null_expression
      ( ( EQ | not_equal | LTH | leq | GTH | geq ) is_null_expression )?
    ;

is_null_expression
    : like_expression ( k_is k_not? k_null )?
    ;

// NOT BETWEEN and NOT IN are taken below, so a NOT left here starts NOT LIKE.
like_expression
    : between_expression
      ( k_not? k_like between_expression ( k_escape quoted_string )? )?
    ;

between_expression
    : in_expression ( k_not? k_between in_expression k_and in_expression )?
    ;

in_expression
    : additive_expression
      ( k_not? K_IN LPAREN additive_expression ( COMMA additive_expression )* RPAREN )?
    ;

numeric_expression
    : additive_expression
    ;

// Two separate bars are no operator here; concatenation_op knows them.
additive_expression
    : multiplicative_expression
      ( ( MINUS | PLUS | DOUBLEVERTBAR ) multiplicative_expression )*
    ;

// MOD is an ID, and an ID after an operand may as well begin whatever
// follows the expression (SAVE EXCEPTIONS before a FORALL's statement);
// only where both readings fit does the operator have to parse.
multiplicative_expression
    : unary_expression
      ( options { backtrack = true; } : ( ASTERISK | DIVIDE | kMOD ) unary_expression )*
    ;

unary_expression
    : ( MINUS | PLUS )? primary_expression
    ;

concatenation_op
    : DOUBLEVERTBAR
    | VERTBAR VERTBAR
    ;

not_equal
    : NOT_EQ
    | LTH GTH
    | '!' EQ
    | '^' EQ
    | '~' EQ
    ;

leq
    : LEQ
    | LTH EQ
    ;

geq
    : GEQ
    | GTH EQ
    ;
