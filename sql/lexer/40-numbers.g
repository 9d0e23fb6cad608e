
// Digits, a point and digits are tried as one number from the token's first
// character. The prediction asks at every leading digit, but goes back to
// the token start only after the last one (lexer_glue.h); the test of the
// position keeps the speculative match to that one place, so that a long
// number stays linear. The rule itself always begins at the token start.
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
