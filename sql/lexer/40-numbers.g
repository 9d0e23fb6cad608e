
// The decimal form is tried from the token's first character only. Its
// prediction reads over every leading digit and asks at each one; it goes
// back to the token start just once, after the last digit (lexer_glue.h),
// so only there is the predicate worth running, and a long number stays
// linear. In the rule itself the input always stands at the token start.
// Only upper-case E, D and F: 1e5 is the number 1 followed by a character
// that starts no token.
NUMBER
    : ( ( NUM POINT NUM ) => { vostrelAtTokenStart(LEXER) }?=> NUM POINT NUM
      | POINT NUM
      | NUM
      )
      ( 'E' ( '+' | '-' )? NUM )?
      ( 'D' | 'F' )?
    ;

fragment NUM : '0'..'9' ( '0'..'9' )* ;
