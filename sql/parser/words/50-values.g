// Bind variables keep their token types; every token of one is marked as
// a bind variable, the colon of the two-token form before its number is
// matched.
bind_variable
    : b=BINDVAR { markName(CTX, $b, T_BINDVAR_NAME, 0); }
    | c=COLON { markName(CTX, $c, T_BINDVAR_NAME, 0); }
      n=NUMBER { markName(CTX, $n, T_BINDVAR_NAME, 0); }
    ;

pseudo_column @init { VOSTREL_ONE_TOKEN_RULE }
    : r_null
    | r_sysdate
    | r_user
    | r_level
    ;

boolean_literal @init { VOSTREL_ONE_TOKEN_RULE }
    : r_true
    | r_false
    ;
