
// IN, OUT and USING are tokens of their own rather than literals, so the
// rules that need them match them directly and they are never retyped.
K_IN    : 'IN' ;
K_OUT   : 'OUT' ;
K_USING : 'USING' ;
