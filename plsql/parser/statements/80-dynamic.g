// EXECUTE IMMEDIATE: the text, then at most one tail in a fixed order.

execute_immediate_statement
    : execute_immediate_statement_sub
        -> ^(T_EXECUTE_IMMEDIATE execute_immediate_statement_sub)
    ;

execute_immediate_statement_sub
    : k_execute k_immediate expression
      ( ( into_clause | bulk_collect_into_clause ) using_clause?
      | using_clause dynamic_returning_clause?
      | dynamic_returning_clause
      )?
    ;

// An OUT after USING or after a ',' is always a mode.
using_clause
    : K_USING ( (parameter_mode)=> parameter_mode )? expression
      ( COMMA ( (parameter_mode)=> parameter_mode )? expression )*
    ;

parameter_mode
    : K_IN ( (K_OUT)=> K_OUT )?
    | K_OUT
    ;

dynamic_returning_clause
    : ( k_returning | k_return ) ( into_clause | bulk_collect_into_clause )
    ;
