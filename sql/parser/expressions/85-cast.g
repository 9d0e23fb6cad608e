// The target is a built-in datatype where one parses; any other name is
// a user-defined type, read as a column reference.
cast_function
    : k_cast LPAREN ( sql_expression | k_multiset subquery ) r_as
      ( datatype | column_spec )
      RPAREN
    ;
