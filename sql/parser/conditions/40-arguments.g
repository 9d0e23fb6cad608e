
// Arguments of the path and type conditions.

levels
    : unsigned_integer
    ;

correlation_integer
    : unsigned_integer
    ;

path_string
    : quoted_string
    ;

// Items are [ONLY] [schema .] type. In the first item ONLY is the keyword
// only where a type name follows it; after a comma an ID spelled ONLY is
// always the keyword.
of_type_list
    : ( { LA(1) == ID && strcasecmp((const char *)LT(1)->getText(LT(1))->chars, "ONLY") == 0 }?=> k_only )?
      ( schema_name DOT )? identifier[T_UNKNOWN, 0]
      ( COMMA
        ( options { k = 1; }
        : { LA(1) == ID && strcasecmp((const char *)LT(1)->getText(LT(1))->chars, "ONLY") == 0 }?=> k_only
        )?
        ( schema_name DOT )? identifier[T_UNKNOWN, 0]
      )*
    ;

unsigned_integer
    : NUMBER
    ;
