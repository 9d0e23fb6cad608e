// PIVOT and UNPIVOT after a table, a subquery or a collection expression.
// The words XML, INCLUDE and EXCLUDE are identifiers: an identifier after
// PIVOT must be XML, and one after UNPIVOT must be INCLUDE or EXCLUDE.

pivot_clause
    : k_pivot k_xml? LPAREN aggregate_function c_alias?
      ( COMMA aggregate_function c_alias? )*
      pivot_for_clause pivot_in_clause RPAREN
    ;

// The parenthesised column list stands without FOR.
pivot_for_clause
    : r_for column_spec
    | LPAREN column_specs RPAREN
    ;

// A parenthesised first value is a query whenever it parses as one.
pivot_in_clause
    : r_in LPAREN
      ( select_statement
      | r_any ( COMMA r_any )*
      | expression_list c_alias? ( COMMA expression_list c_alias? )*
      )
      RPAREN
    ;

unpivot_clause
    : k_unpivot
      ( ( k_exclude | k_include ) k_nulls )?
      LPAREN ( column_spec | LPAREN column_specs RPAREN )
      pivot_for_clause unpivot_in_clause RPAREN
    ;

// A parenthesised AS value holds one literal, whatever the columns.
unpivot_in_clause
    : r_in LPAREN
      ( column_spec | LPAREN column_specs RPAREN )
      ( r_as ( unsigned_literal | LPAREN unsigned_literal RPAREN ) )?
      ( COMMA ( column_spec | LPAREN column_specs RPAREN )
        ( r_as ( unsigned_literal | LPAREN unsigned_literal RPAREN ) )?
      )*
      RPAREN
    ;

unsigned_literal
    : NUMBER
    | quoted_string
    ;
