// What stands inside OVER ( ... ); it may be empty. A window needs an
// ORDER BY before it. The analytic call itself, analytic_function, is in 45-analytic.g.
analytic_clause
    : query_partition_clause? ( order_by_clause windowing_clause? )?
    ;
// Split: analytic_clause serves 40-aggregate.g, 45-analytic.g and 80-aggregates.g, so it sorts after them, among the parts.
// The bounds are not compared: any bound may stand on either side.
windowing_clause
    : ( r_rows | k_range )
      ( windowing_boundary
      | r_between windowing_boundary r_and windowing_boundary
      )
    ;

windowing_boundary
    : k_unbounded ( k_preceding | k_following )
    | r_current r_row
    | sql_expression ( k_preceding | k_following )
    ;

// The analytic forms of DENSE_RANK and PERCENT_RANK whose OVER clause
// holds one partition clause and nothing else; other OVER clauses are
// the general analytic call's.
dense_rank_analytic
    : k_dense_rank LPAREN RPAREN k_over LPAREN query_partition_clause RPAREN
    ;

percent_rank_analytic
    : k_percent_rank LPAREN RPAREN k_over LPAREN query_partition_clause RPAREN
    ;
