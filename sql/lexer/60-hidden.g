
WS : ( ' ' | '\t' | '\r' | '\n' ) { $channel = 99; } ;

// The line end belongs to the comment, even on the last line.
SL_COMMENT : '--' ~( '\n' | '\r' )* '\r'? '\n' { $channel = 99; } ;

ML_COMMENT : '/*' ( options {greedy=false;} : . )* '*/' { $channel = 99; } ;
