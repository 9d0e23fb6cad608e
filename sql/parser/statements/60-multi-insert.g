// The source query of a multi-table insert stands in parentheses.
multi_table_insert
    : ( r_all ( insert_into_clause values_clause? error_logging_clause? )+
      | conditional_insert_clause
      )
      subquery
    ;

// The ELSE branch is required.
conditional_insert_clause
    : ( r_all | k_first )?
      ( k_when sql_condition r_then ( insert_into_clause values_clause? )+ )+
      r_else ( insert_into_clause values_clause? )+
    ;
