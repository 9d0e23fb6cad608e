
string_literal @init { VOSTREL_ONE_TOKEN_RULE }
    : QUOTED_STRING
    ;

// q-quoted strings are accepted only where this rule stands.
quoted_string @init { VOSTREL_ONE_TOKEN_RULE }
    : QUOTED_STRING | QSTRING
    ;

numeric_value @init { VOSTREL_ONE_TOKEN_RULE }
    : numeric_literal
    ;

numeric_literal @init { VOSTREL_ONE_TOKEN_RULE }
    : INTEGER | REAL_NUMBER
    ;

// AT TIME ZONE are plain IDs, which may as well be MOD operators and
// operands after SYSTIMESTAMP; only a full tail that parses is taken.
datetime_literal
    : ( k_date | k_timestamp ) quoted_string
    | k_systimestamp ( options { backtrack = true; } : kAT kTIME kZONE quoted_string )?
    ;

// The bind variable's token becomes a bind-variable name, whatever usage
// the surrounding name would have had.
bind_variable
    : t=BINDVAR
      {
          if (BACKTRACKING == 0) $t->setType($t, T_BINDVAR_NAME);
          markName(CTX, $t, T_BINDVAR_NAME, T_USE);
      }
    | COLON t=ID
      {
          if (BACKTRACKING == 0) $t->setType($t, T_BINDVAR_NAME);
          markName(CTX, $t, T_BINDVAR_NAME, T_USE);
      }
    ;
