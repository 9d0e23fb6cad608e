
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

// Any other character closes itself. The delimiter is kept as a label
// token; its text is fixed once so the comparisons below do not build a
// new string for every character of a long body.
fragment QS_OTHER
@init {
    ANTLR3_UCHAR (*savedLA)(struct ANTLR3_INT_STREAM_struct *, ANTLR3_INT32) = INPUT->istream->_LA;
    INPUT->setUcaseLA(INPUT, ANTLR3_FALSE);
}
    : QUOTE
      delimiter=QS_OTHER_CH { $delimiter->setText($delimiter, $delimiter->getText($delimiter)); }
      ( { LA(1) != $delimiter->getText(delimiter)->chars[0] || LA(2) != '\'' }? => . )*
      ( { LA(1) == $delimiter->getText(delimiter)->chars[0] && LA(2) == '\'' }? => . ) QUOTE
      { INPUT->istream->_LA = savedLA; }
    ;
