// An analytic call. The special forms are tried whole, each in its turn;
// three of them carry an optional OVER part of their own, so they are
// taken here with or without it. Any other call needs its OVER part.
//
// The empty action keeps the word tests of the forms out of the callers'
// decisions. What stands inside OVER and the analytic DENSE_RANK and PERCENT_RANK are in 82-analytic.g.
analytic_function
    : {}
      ( options { k = 1; } :
        ( dense_rank_analytic )=> dense_rank_analytic
      | ( percent_rank_analytic )=> percent_rank_analytic
      | ( percentile_function )=> percentile_function
      | ( first_last_aggregate )=> first_last_aggregate
      | ( listagg_function )=> listagg_function
      | analytic_function_call ( ( k_respect | k_ignore ) k_nulls )?
        k_over LPAREN analytic_clause RPAREN
      )
    ;
// Split: OVER's inside serves aggregate and analytic calls alike, so it sorts after both, among the parts.
// The head of a general analytic call. Every part inside the parentheses
// is optional, the first argument too, so f(, a) and f(DISTINCT) pass;
// the null treatment may only follow the last argument.
analytic_function_call
    : function_name_ref LPAREN
      ( r_distinct | r_unique | r_all )?
      sql_expression?
      ( COMMA sql_expression )*
      ( ( k_respect | k_ignore ) k_nulls )?
      RPAREN
    ;

// COUNT with its own window. Any identifier after the parenthesis commits
// to the OVER part. No rule calls this one; hosts may.
count_analytic_function
    : k_count LPAREN
      ( ASTERISK
      | ( r_distinct | r_unique | r_all )? sql_expression
      )
      RPAREN
      ( options { k = 1; backtrack = false; } :
        { LA(1) == ID }?=> {} k_over LPAREN analytic_clause RPAREN
      )?
    ;

// PERCENTILE_DISC and PERCENTILE_CONT. The OVER part holds a partition
// alone, so OVER () and OVER (ORDER BY ...) are left to the caller.
//
// The empty actions keep the word tests out of the decisions before them:
// the OVER part is chosen by token types alone.
percentile_function
    : {}
      ( options { k = 1; backtrack = false; } :
        ( k_percentile_disc )=> k_percentile_disc
      | k_percentile_cont
      )
      LPAREN sql_expression RPAREN
      k_within r_group LPAREN order_by_clause RPAREN
      ( options { k = 1; backtrack = false; } :
        // 'PARTITION' is T__259.
        { LA(1) == ID && LA(2) == LPAREN && LA(3) == T__259 }?=>
        {} k_over LPAREN query_partition_clause RPAREN
      )?
    ;
