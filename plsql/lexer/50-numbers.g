
INTEGER : NUM ;

// Only a lower-case e starts an exponent: 1E5 is 1 followed by the name E5.
REAL_NUMBER
    : NUMBER_VALUE ( 'e' ( '+' | '-' )? NUM )?
    ;

fragment NUMBER_VALUE
    : {numberDotValid(CTX)}?=> NUM POINT NUM?
    | POINT NUM
    | NUM
    ;

fragment NUM : '0'..'9' ( '0'..'9' )* ;
