
// PLACEHOLDER: only the NULL statement until the statement rules land.
statement
    : null_statement SEMI
    ;

null_statement
    : k_null -> ^(T_NULL_STAT k_null)
    ;
