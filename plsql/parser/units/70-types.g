type_definition
    : type_definition_sub -> ^(T_TYPE_DECL type_definition_sub)
    ;

type_definition_sub
    : k_type identifier[T_DATATYPE_NAME, T_DECL] ( k_is | k_as )
      ( record_type_definition
      | collection_type_definition
      | ref_cursor_type_definition
      )
    ;

subtype_definition
    : subtype_definition_sub -> ^(T_SUBTYPE_DECL subtype_definition_sub)
    ;

subtype_definition_sub
    : k_subtype identifier[T_DATATYPE_NAME, T_DECL] ( k_is | k_as ) datatype ( k_not k_null )?
    ;

cursor_definition
    : cursor_definition_sub -> ^(T_CURSOR_DECL cursor_definition_sub)
    ;

// Only IS introduces the query.
cursor_definition_sub
    : k_cursor identifier[T_CURSOR_NAME, T_DECL] parameter_declarations?
      ( k_return datatype )? k_is select_statement
    ;

record_type_definition
    : k_record LPAREN record_field_declaration ( COMMA record_field_declaration )* RPAREN
    ;

// A field's name is a plain ID; NOT NULL needs a default value.
record_field_declaration
    : ID datatype ( ( k_not k_null )? ( ASSIGN | k_default ) expression )?
    ;

collection_type_definition
    : varray_type_definition
    | nested_table_type_definition
    ;

varray_type_definition
    : ( k_varying k_array? | k_varray ) LPAREN numeric_literal RPAREN kOF datatype ( k_not k_null )?
    ;

nested_table_type_definition
    : k_table kOF datatype ( k_not k_null )? ( k_index k_by associative_index_type )?
    ;

associative_index_type
    : datatype
    ;

ref_cursor_type_definition
    : k_ref k_cursor ( k_return datatype )?
    ;
