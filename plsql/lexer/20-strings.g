
QUOTED_STRING
    : ( 'N' | 'n' )? '\'' ( '\'\'' | ~'\'' )* '\''
    ;

QSTRING
    : ( 'Q' | 'q' ) ( QS_ANGLE | QS_BRACE | QS_BRACK | QS_PAREN | QS_OTHER )
    ;

fragment QS_ANGLE : QUOTE '<' ( options {greedy=false;} : . )* '>' QUOTE ;
fragment QS_BRACE : QUOTE '{' ( options {greedy=false;} : . )* '}' QUOTE ;
fragment QS_BRACK : QUOTE '[' ( options {greedy=false;} : . )* ']' QUOTE ;
fragment QS_PAREN : QUOTE '(' ( options {greedy=false;} : . )* ')' QUOTE ;

fragment QS_OTHER_CH
    : ~( '<' | '{' | '[' | '(' | ' ' | '\t' | '\n' | '\r' )
    ;

// Any other character closes itself, compared as written even when the
// host upper-cases the look-ahead; the look-ahead in force comes back
// however the string ends, or every later lower-case word would lex
// differently. The delimiter's text is fixed once, so the comparisons do
// not build a new string for every character of a long body.
fragment QS_OTHER
@declarations { VostrelLookahead lookahead; }
@init { lookahead = vostrelLookaheadAsWritten(INPUT); }
@after { vostrelLookaheadRestore(INPUT, lookahead); }
    : QUOTE
      delimiter=QS_OTHER_CH { vostrelKeepText($delimiter); }
      ( { LA(1) != $delimiter->getText(delimiter)->chars[0] || LA(2) != '\'' }? => . )*
      ( { LA(1) == $delimiter->getText(delimiter)->chars[0] && LA(2) == '\'' }? => . ) QUOTE
    ;
