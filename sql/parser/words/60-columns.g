// Column references. A name form ends where its next token can follow a
// column reference; four dotted names with an identifier last are schema,
// package and two further names. An outer-join mark right after a name
// form belongs to it.

column_spec
    : ( ( schema_name DOT )? t_alias[T_USE] DOT )? column_name
      ( ( outer_join_sign )=> outer_join_sign )?
    | schema_name DOT package_name DOT identifier[T_UNKNOWN, 0] DOT identifier[T_UNKNOWN, 0]
    | pseudo_column
    | bind_variable
    ;

column_specs
    : column_spec ( COMMA column_spec )*
    ;

outer_join_sign
    : LPAREN PLUS RPAREN
    ;
