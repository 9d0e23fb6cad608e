// The FROM list: items separated by commas, each a join when it parses as
// one, else a single table reference. A comma is taken only when a whole
// item follows it. Any name right after a table reference is its alias:
// after an unaliased table even INNER, CROSS and NATURAL are.

table_reference_list
    : ( join_clause | table_reference )
      ( (COMMA ( join_clause | table_reference ))=> COMMA ( join_clause | table_reference ) )*
    ;

table_reference
    : ( (k_only LPAREN query_table_expression RPAREN)=> k_only LPAREN query_table_expression RPAREN
      | query_table_expression
      )
      ( (flashback_query_clause)=> flashback_query_clause )?
      ( (t_alias[T_DECL])=> t_alias[T_DECL] )?
    ;
