
// PLACEHOLDER: the NULL statement, and RETURN and assignments for the
// expression rules, until the statement rules land.
statement
    : ( null_statement | return_statement | assign_or_call_statement ) SEMI
    ;

null_statement
    : k_null -> ^(T_NULL_STAT k_null)
    ;
