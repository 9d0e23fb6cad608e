// PLACEHOLDER: the statement services that units call, reduced to what
// their callers rely on, until the statement rules land.
select_statement
    : LPAREN* ( k_select | r_with ) swallow_to_semi
    ;

swallow_to_semi
    : ( ~SEMI )+
    ;

using_clause
    : K_USING ( K_IN | K_IN K_OUT | K_OUT )? expression
      ( COMMA ( K_IN | K_IN K_OUT | K_OUT )? expression )*
    ;
