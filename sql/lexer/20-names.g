
BINDVAR
    : COLON ( 'A'..'Z' ( 'A'..'Z' | '0'..'9' | ':' | '_' | '$' | '#' )*
            | DOUBLEQUOTED_STRING
            | NUM
            )
    ;

ID
    : 'A'..'Z' ( 'A'..'Z' | '0'..'9' | '_' | '$' | '#' )*
    | DOUBLEQUOTED_STRING
    ;
