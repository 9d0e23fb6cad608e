
// Operands. CASE is the statement rule's, which takes statement and
// expression branches alike. CASE and CAST are told by their token alone.
primary_expression
    : case_statement
    | cast_expression
    | extract_call
    | variable_or_function_call percent_attribute?
    | k_sql percent_attribute
    | string_literal
    | numeric_value
    | boolean_atom
    | k_null
    | datetime_literal
    | LPAREN expression RPAREN
    ;

// DELETE is a name part like any other when its call part parses; only
// what is left after the loop goes to delete_call.
variable_or_function_call
    : call_part_first[T_USE]
      ( options { backtrack = true; } : DOT call_part_next[T_USE] )*
      ( DOT delete_call )?
    ;

percent_attribute
    : type_attr
    | rowtype_attr
    | notfound_attr
    | found_attr
    | isopen_attr
    | rowcount_attr
    | bulk_rowcount_attr LPAREN expression RPAREN
    | charset_attr
    ;

boolean_atom
    : boolean_literal
    | collection_exists
    | conditional_predicate
    ;

boolean_literal @init { VOSTREL_ONE_TOKEN_RULE }
    : k_true
    | k_false
    ;

collection_exists
    : variable_name[T_USE] DOT k_exists LPAREN expression RPAREN
    ;

// UPDATING(X) without a string leaves the parenthesis to the caller.
conditional_predicate
    : k_inserting
    | k_updating ( ( LPAREN QUOTED_STRING )=> LPAREN QUOTED_STRING RPAREN )?
    | k_deleting
    ;

// TYPE and ROWTYPE are reserved words; the cursor attribute words keep
// the token type the lexer gave them.
type_attr : PERCENT k_type ;
rowtype_attr : PERCENT k_rowtype ;
notfound_attr : PERCENT 'NOTFOUND' ;
found_attr : PERCENT 'FOUND' ;
isopen_attr : PERCENT 'ISOPEN' ;
rowcount_attr : PERCENT 'ROWCOUNT' ;
bulk_rowcount_attr : PERCENT 'BULK_ROWCOUNT' ;
charset_attr : PERCENT 'CHARSET' ;
