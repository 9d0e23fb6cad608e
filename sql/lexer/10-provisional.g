// PROVISIONAL: a working approximation of the SQL lexer so that the parser
// rules can be tried on text; the lexer's own work replaces this file.

QUOTED_STRING : ( 'N' | 'n' )? '\'' ( '\'\'' | ~'\'' )* '\'' ;

BINDVAR
    : ':' ( 'A'..'Z' ( 'A'..'Z' | '0'..'9' | '_' | '$' | '#' )*
          | '"' ( ~'"' )* '"'
          | '0'..'9'+
          )
    ;

ID
    : 'A'..'Z' ( 'A'..'Z' | '0'..'9' | '_' | '$' | '#' )*
    | '"' ( ~'"' )* '"'
    ;

SEMI          : ';' ;
COLON         : ':' ;
DOUBLEDOT     : '..' ;
DOT           : '.' ;
COMMA         : ',' ;
ASTERISK      : '*' ;
AT_SIGN       : '@' ;
RPAREN        : ')' ;
LPAREN        : '(' ;
RBRACK        : ']' ;
LBRACK        : '[' ;
PLUS          : '+' ;
MINUS         : '-' ;
DIVIDE        : '/' ;
EQ            : '=' ;
PERCENTAGE    : '%' ;
LLABEL        : '<<' ;
RLABEL        : '>>' ;
ASSIGN        : ':=' ;
ARROW         : '=>' ;
VERTBAR       : '|' ;
DOUBLEVERTBAR : '||' ;
NOT_EQ        : '<>' | '!=' | '^=' | '~=' ;
LTH           : '<' ;
LEQ           : '<=' ;
GTH           : '>' ;
GEQ           : '>=' ;

NUMBER
    : ( '0'..'9'+ ( '.' '0'..'9'* )? | '.' '0'..'9'+ )
      ( ( 'E' | 'e' ) ( '+' | '-' )? '0'..'9'+ )?
      ( 'D' | 'd' | 'F' | 'f' )?
    ;

WS : ( ' ' | '\t' | '\r' | '\n' ) { $channel = 99; } ;
SL_COMMENT : '--' ~( '\n' | '\r' )* ( '\r'? '\n' )? { $channel = 99; } ;
ML_COMMENT : '/*' ( options {greedy=false;} : . )* '*/' { $channel = 99; } ;
ZV : '@!' { $channel = 99; } ;
