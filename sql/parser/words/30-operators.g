// Operators the lexer may deliver as one token or as two. The two-token
// forms are taken as they come, whatever stands between the tokens.
// These rules never touch a token's type or marks.

geq
    : GEQ
    | GTH EQ
    ;

leq
    : LEQ
    | LTH EQ
    ;

not_equal
    : NOT_EQ
    | LTH GTH
    | '!' EQ
    | '^' EQ
    ;

concatenation_op
    : DOUBLEVERTBAR
    | VERTBAR VERTBAR
    ;

quoted_string
    : QUOTED_STRING
    | QSTRING
    ;
