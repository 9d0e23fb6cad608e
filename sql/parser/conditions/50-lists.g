
// Lists shared with the query clauses. Their trees are flat: how they group
// the elements decides only what is accepted and where each rule stops.

column_name @init { VOSTREL_ONE_TOKEN_RULE }
    : sql_identifier[T_COLUMN_NAME, 0]
    ;

t_alias_use
    : sql_identifier[T_TABLE_ALIAS, T_USE]
    ;

// The parts fill from the left while a name is followed by a dot, so two
// parts are schema and column, three schema, table and column.
nested_table
    : ( ( schema_name DOT )=> schema_name DOT )?
      ( ( table_name DOT )=> table_name DOT )?
      ( t_alias_use DOT )?
      column_name
    ;

// A comma is taken only with a whole expression after it.
sql_expressions
    : sql_expression ( ( COMMA sql_expression )=> COMMA sql_expression )*
    ;

// Every comma here commits to a further item.
grouping_sets_list
    : ( ( LPAREN RPAREN )=> LPAREN RPAREN
      | ( LPAREN sql_expressions RPAREN )=> LPAREN sql_expressions RPAREN
      | sql_expression
      )
      ( COMMA
        ( ( LPAREN RPAREN )=> LPAREN RPAREN
        | ( LPAREN sql_expressions RPAREN )=> LPAREN sql_expressions RPAREN
        | sql_expression
        )
      )*
    ;

grouping_expression_list
    : expression_list ( ( COMMA expression_list )=> COMMA expression_list )*
    ;

expression_list
    : ( LPAREN sql_expressions RPAREN )=> LPAREN sql_expressions RPAREN
    | sql_expressions
    ;

cell_reference
    : sql_identifier[T_UNKNOWN, 0]
    ;

parenthesized_condition
    : LPAREN sql_condition RPAREN
    ;
