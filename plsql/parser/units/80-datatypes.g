// Most forms begin with the same name, so the choice reads over a dotted
// name of any length and settles the remaining ties speculatively; the
// alternatives are written plainly so that the decision's description,
// which its errors report, reads as the rule does.
datatype
    : k_ref? ( schema_name DOT ) ( object_attribute_name DOT )+ identifier[T_TABLE_NAME,T_USE] DOT column_name[T_USE] type_attr
    | k_ref? ( schema_name DOT )? identifier[T_TABLE_NAME,T_USE] DOT column_name[T_USE] type_attr
    | k_ref? ( schema_name DOT )? variable_name_ex[T_USE] type_attr
    | k_ref? ( schema_name DOT )? identifier[T_TABLE_NAME,T_USE] rowtype_attr
    | k_ref? datatype_name
    | k_ref? ( k_date | k_timestamp ) ( LPAREN numeric_literal ( COMMA numeric_literal )? RPAREN )?
    | k_ref? ( schema_name DOT ) ( identifier[T_OBJECT_NAME,T_USE] DOT )+ identifier[T_DATATYPE_NAME,T_USE]
    | k_ref? ( schema_name DOT )? identifier[T_DATATYPE_NAME,T_USE] ( LPAREN numeric_literal ( COMMA numeric_literal )? RPAREN )?
    ;

// The built-in types whose names are keywords or take several words; the
// others are plain names and go through datatype.
datatype_name
    : r_long r_raw? ( LPAREN INTEGER RPAREN )?
    | r_raw ( LPAREN INTEGER RPAREN )?
    | ( k_interval kDAY ( LPAREN INTEGER RPAREN )? r_to kSECOND ( LPAREN INTEGER RPAREN )? )=>
        k_interval kDAY ( LPAREN INTEGER RPAREN )? r_to kSECOND ( LPAREN INTEGER RPAREN )?
    | ( k_interval kYEAR ( LPAREN INTEGER RPAREN )? r_to kMONTH )=>
        k_interval kYEAR ( LPAREN INTEGER RPAREN )? r_to kMONTH
    | k_timestamp ( LPAREN INTEGER RPAREN )? ( r_with kLOCAL? kTIME kZONE )?
    | r_char k_varying? ( LPAREN INTEGER ( kBYTE | r_char )? RPAREN )?
      ( k_character r_set ( identifier[T_UNKNOWN, 0] | identifier[T_UNKNOWN, 0] charset_attr ) )?
    | r_varchar ( LPAREN INTEGER ( kBYTE | r_char )? RPAREN )?
      ( k_character r_set ( identifier[T_UNKNOWN, 0] | identifier[T_UNKNOWN, 0] charset_attr ) )?
    | r_varchar2 ( LPAREN INTEGER ( kBYTE | r_char )? RPAREN )?
      ( k_character r_set ( identifier[T_UNKNOWN, 0] | identifier[T_UNKNOWN, 0] charset_attr ) )?
    | k_character k_varying? ( LPAREN INTEGER RPAREN )?
    | k_nchar k_varying? ( LPAREN INTEGER RPAREN )?
    | k_national ( k_character | r_char ) k_varying? ( LPAREN INTEGER RPAREN )?
    | k_clob ( k_character r_set ( identifier[T_UNKNOWN, 0] | identifier[T_UNKNOWN, 0] charset_attr ) )?
    ;
