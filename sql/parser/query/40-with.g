// The WITH clause: named queries, then at most one SEARCH and one CYCLE
// clause, in that order. The list after a query's name is read by the
// select-list rules, so it takes whatever a select list takes.

subquery_factoring_clause
    : r_with subquery_factoring_clause_part_first subquery_factoring_clause_part_next*
      search_clause? cycle_clause?
        -> ^(T_WITH r_with subquery_factoring_clause_part_first subquery_factoring_clause_part_next*
              search_clause? cycle_clause?)
    ;

subquery_factoring_clause_part_first
    : t_alias[T_DECL] ( LPAREN select_list RPAREN )? r_as subquery
    ;

subquery_factoring_clause_part_next
    : COMMA t_alias[T_DECL] ( LPAREN select_list RPAREN )? r_as subquery
    ;

// Each ordering item takes ASC, DESC, NULLS FIRST and NULLS LAST in that
// order, each at most once; NULLS not followed by FIRST must be NULLS LAST.
search_clause
    : k_search
      ( k_depth | k_breadth )
      k_first r_by
      c_alias r_asc? r_desc? ( k_nulls k_first )? ( k_nulls k_last )?
      ( COMMA c_alias r_asc? r_desc? ( k_nulls k_first )? ( k_nulls k_last )? )*
      r_set sql_identifier[T_UNKNOWN, 0]
    ;

cycle_clause
    : k_cycle c_alias ( COMMA c_alias )*
      r_set sql_identifier[T_UNKNOWN, 0] r_to signed_literal r_default signed_literal
    ;
