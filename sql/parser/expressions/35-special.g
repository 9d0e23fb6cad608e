// TRIM, SET and LNNVL, whose arguments no function call takes.
//
// TRIM is taken only when the whole form parses, so a TRIM that it does not
// accept is reported before anything is consumed. The trim character is one
// plain string; the group before the source is entered only where its
// first two tokens show it, so TRIM(LEADING) trims a column named LEADING.
//
// The empty actions keep the word tests out of the decisions before them.
special_function_expression
    : {}
      ( options { k = 1; backtrack = false; } :
        ( trim_form )=> trim_form
      | r_set LPAREN sql_expression RPAREN
      | k_lnnvl LPAREN sql_condition RPAREN
      )
    ;

// The TRIM form of the rule above, on its own so that it can be tried whole.
trim_form
    : k_trim LPAREN
      ( options { k = 1; backtrack = false; } :
        // 'FROM' is T__147.
        { (LA(1) == QUOTED_STRING && LA(2) == T__147)
          || (LA(1) == ID && (LA(2) == QUOTED_STRING || LA(2) == T__147))
          || LA(1) == T__147 }?=>
        {}
        ( ( k_leading )=> k_leading
        | ( k_trailing )=> k_trailing
        | ( k_both )=> k_both
        )?
        QUOTED_STRING? r_from
      )?
      sql_expression RPAREN
    ;

cursor_expression
    : k_cursor subquery
    ;
