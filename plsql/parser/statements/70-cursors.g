// OPEN, FETCH and CLOSE, and the INTO targets shared with dynamic SQL.

open_statement
    : open_statement_sub -> ^(T_OPEN open_statement_sub)
    ;

// USING here binds plain targets, without IN / OUT modes.
open_statement_sub
    : k_open cursor_name call_parameters?
      ( k_for ( options { backtrack = true; } : select_statement | expression ) )?
      ( K_USING lvalue ( COMMA lvalue )* )?
    ;

close_statement
    : close_statement_sub -> ^(T_CLOSE close_statement_sub)
    ;

close_statement_sub
    : k_close cursor_name
    ;

fetch_statement
    : fetch_statement_sub -> ^(T_FETCH fetch_statement_sub)
    ;

// LIMIT belongs to BULK COLLECT only.
fetch_statement_sub
    : k_fetch qualified_name
      ( into_clause
      | bulk_collect_into_clause ( k_limit numeric_expression )?
      )
    ;

into_clause
    : k_into lvalue ( COMMA lvalue )*
    ;

bulk_collect_into_clause
    : k_bulk k_collect k_into lvalue ( COMMA lvalue )*
    ;
