// Constant values where only literals may stand: a signed number or a
// string, and lists and parenthesised tuples of them.

pattern
    : quoted_string
    ;

signed_literal
    : ( PLUS | MINUS )? NUMBER
    | quoted_string
    ;

literal_list
    : signed_literal ( COMMA signed_literal )*
    ;

literal_tuple
    : LPAREN literal_list RPAREN
    ;

literal_tuple_list
    : literal_tuple ( COMMA literal_tuple )*
    ;
