// An aggregate call. The special forms begin with their own words
// (DENSE_RANK, PERCENT_RANK, LISTAGG) or end in KEEP, and each is tried
// whole; any other call takes the general form: one argument or the star,
// and an OVER part only where OVER ( is followed by what can open a window,
// so SUM(x) OVER w leaves OVER w to the caller. The forms and the name are in 80-aggregates.g,
// where analytic calls (45-analytic.g) find the forms they share; a move reorders the parser context.
// The empty actions keep the word tests of the forms out of the decisions
// before them: the OVER part is chosen by token types alone.
aggregate_function
    : {}
      ( options { k = 1; } :
        ( dense_rank_aggregate )=> dense_rank_aggregate
      | ( percent_rank_aggregate )=> percent_rank_aggregate
      | ( first_last_aggregate )=> first_last_aggregate
      | ( listagg_function )=> listagg_function
      | aggregate_function_name LPAREN
        ( ASTERISK
        | ( r_distinct | r_unique | r_all )? sql_expression
        )
        RPAREN
        ( options { k = 1; backtrack = false; } :
          // 'ORDER' is T__183, 'PARTITION' T__259.
          { LA(1) == ID && LA(2) == LPAREN
            && (LA(3) == RPAREN || LA(3) == T__183 || LA(3) == T__259) }?=>
          {} k_over LPAREN analytic_clause RPAREN
        )?
      )
    ;
