// The built-in datatypes, a CAST target. Most type words are IDs told
// apart by their text, so a form that begins with an ID is taken only
// where it parses whole (and its word is the type's); the forms led by a
// type token are chosen by that token. Sizes, precisions and scales are
// plain numbers.
datatype
    : ( options { k = 1; }
      : k_binary_integer
      | k_binary_float
      | k_binary_double
      | k_natural
      | k_positive
      | ( r_number | k_numeric | r_decimal | k_dec ) ( LPAREN NUMBER ( COMMA NUMBER )? RPAREN )?
      | r_long r_raw? ( LPAREN NUMBER RPAREN )?
      | r_raw ( LPAREN NUMBER RPAREN )?
      | k_boolean
      | r_date
      | ( k_interval k_day ( LPAREN NUMBER RPAREN )? r_to k_second ( LPAREN NUMBER RPAREN )? )=>
        k_interval k_day ( LPAREN NUMBER RPAREN )? r_to k_second ( LPAREN NUMBER RPAREN )?
      | ( k_interval k_year ( LPAREN NUMBER RPAREN )? r_to k_month )=>
        k_interval k_year ( LPAREN NUMBER RPAREN )? r_to k_month
      | ( k_time | k_timestamp ) ( LPAREN NUMBER RPAREN )? ( r_with k_local? k_time k_zone )?
      | r_integer
      | k_int
      | r_smallint
      | r_float ( LPAREN NUMBER RPAREN )?
      | k_real
      | k_double k_precision
      | r_char k_varying? ( LPAREN NUMBER ( k_byte | r_char )? RPAREN )?
        ( k_character r_set ( options { k = 1; } : ( column_spec CHARSET_ATTR )=> column_spec CHARSET_ATTR | identifier[T_UNKNOWN, 0] ) )?
      | r_varchar ( LPAREN NUMBER ( k_byte | r_char )? RPAREN )?
        ( k_character r_set ( options { k = 1; } : ( column_spec CHARSET_ATTR )=> column_spec CHARSET_ATTR | identifier[T_UNKNOWN, 0] ) )?
      | r_varchar2 ( LPAREN NUMBER ( k_byte | r_char )? RPAREN )?
        ( k_character r_set ( options { k = 1; } : ( column_spec CHARSET_ATTR )=> column_spec CHARSET_ATTR | identifier[T_UNKNOWN, 0] ) )?
      | k_character k_varying? ( LPAREN NUMBER RPAREN )?
      | k_nchar k_varying? ( LPAREN NUMBER RPAREN )?
      | k_nvarchar ( LPAREN NUMBER RPAREN )?
      | k_nvarchar2 ( LPAREN NUMBER RPAREN )?
      | k_national ( k_character | r_char ) k_varying? ( LPAREN NUMBER RPAREN )?
      | k_mlslabel
      | k_pls_integer
      | k_blob
      | k_clob ( k_character r_set ( options { k = 1; } : ( column_spec CHARSET_ATTR )=> column_spec CHARSET_ATTR | identifier[T_UNKNOWN, 0] ) )?
      | k_nclob
      | k_bfile
      | r_rowid
      | k_urowid ( LPAREN NUMBER RPAREN )?
      )
    ;
