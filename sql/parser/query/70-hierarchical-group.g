// CONNECT BY with START WITH, and GROUP BY with HAVING, each pair in either
// order. The second part of a pair, and every further grouping item, is
// taken only when it parses whole.

// The two conditions of a clause come out of the rewrite in input order.
hierarchical_query_clause
    : r_connect r_by ( (k_nocycle)=> k_nocycle )? sql_condition
      ( (r_start r_with sql_condition)=> r_start r_with sql_condition )?
        -> ^(T_HIERARCHICAL r_connect r_by k_nocycle? sql_condition r_start? r_with? sql_condition?)
    | r_start r_with sql_condition
      r_connect r_by ( (k_nocycle)=> k_nocycle )? sql_condition
        -> ^(T_HIERARCHICAL r_start r_with sql_condition r_connect r_by k_nocycle? sql_condition)
    ;

group_by_clause
    : r_having sql_condition
      ( (r_group r_by group_by_exprs)=> r_group r_by group_by_exprs )?
        -> ^(T_GROUP_BY r_having sql_condition r_group? r_by? group_by_exprs?)
    | r_group r_by group_by_exprs
      ( (r_having sql_condition)=> r_having sql_condition )?
        -> ^(T_GROUP_BY r_group r_by group_by_exprs r_having? sql_condition?)
    ;

group_by_exprs
    : group_by_expr ( (COMMA group_by_expr)=> COMMA group_by_expr )*
    ;

// ROLLUP, CUBE and GROUPING may also begin a plain expression.
group_by_expr
    : (rollup_cube_clause)=> rollup_cube_clause
    | (grouping_sets_clause)=> grouping_sets_clause
    | grouping_expression_list
    ;

rollup_cube_clause
    : ( k_rollup | k_cube ) LPAREN grouping_expression_list RPAREN
    ;

grouping_sets_clause
    : k_grouping k_sets LPAREN grouping_sets_list RPAREN
    ;

// Not used by the other rules; reachable through the parser context.
grouping_sets_exprs
    : grouping_sets_expr ( COMMA grouping_sets_expr )*
    ;

grouping_sets_expr
    : (rollup_cube_clause)=> rollup_cube_clause
    | grouping_expression_list
    ;
