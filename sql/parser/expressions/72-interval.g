// An interval literal: a string or bind variable and a unit qualifier.
// Only the qualifier's shape counts: any unit of a kind may stand on
// either side of TO, and every day-second unit takes the same precisions.
// The year-month form is taken where it parses, reading any parenthesis
// after its unit as a precision; what it does not take is day-second.
// A parenthesis is a precision group only where a number or a complete
// bind-variable group follows it; otherwise the literal ends before it.
interval_literal
    : k_interval
      ( ( ( quoted_string | bind_variable ) ( k_year | k_month )
          ( LPAREN number_or_bind_variable RPAREN )?
          ( k_to ( k_year | k_month ) )?
        )=>
        ( quoted_string | bind_variable ) ( k_year | k_month )
        ( ( LPAREN ( NUMBER | bind_variable RPAREN ) )=> LPAREN number_or_bind_variable RPAREN )?
        ( k_to ( k_year | k_month ) )?
      | ( quoted_string | bind_variable ) ( k_day | k_hour | k_minute | k_second )
        ( ( LPAREN ( NUMBER | bind_variable ( RPAREN | COMMA ( NUMBER | bind_variable RPAREN ) ) ) )=>
          LPAREN number_or_bind_variable ( COMMA number_or_bind_variable )? RPAREN
        )?
        ( k_to ( k_day | k_hour | k_minute | k_second )
          ( ( LPAREN ( NUMBER | bind_variable RPAREN ) )=> LPAREN number_or_bind_variable RPAREN )?
        )?
      )
    ;

number_or_bind_variable
    : NUMBER
    | bind_variable
    ;
