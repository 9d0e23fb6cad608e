// A call reached through a dotted path: the head is a parenthesised
// value, a name or a call; every further step is a plain name, and the
// path ends in exactly one call. A name that is a keyword token ends the
// steps, and the final call may then still take it as a qualifier.
object_access_expression
    : ( LPAREN sql_expression RPAREN DOT
      | ( table_name DOT )=> table_name DOT
      | function_expression DOT
      )
      ( identifier[T_UNKNOWN, 0] DOT )*
      function_expression
    ;
