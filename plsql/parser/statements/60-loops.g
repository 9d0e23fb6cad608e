// Loops. The FOR range is not analysed: every token up to the first LOOP
// is kept as it stands.

basic_loop_statement
    : basic_loop_statement_sub -> ^(T_LOOP basic_loop_statement_sub)
    ;

basic_loop_statement_sub
    : k_loop statement+ k_end k_loop label_name?
    ;

while_loop_statement
    : while_loop_statement_sub -> ^(T_WHILE while_loop_statement_sub)
    ;

while_loop_statement_sub
    : k_while expression k_loop statement+ k_end k_loop label_name?
    ;

for_loop_statement
    : for_loop_statement_sub -> ^(T_FOR for_loop_statement_sub)
    ;

for_loop_statement_sub
    : k_for ID K_IN ( ~'LOOP' )+ k_loop statement+ k_end k_loop label_name?
    ;

forall_statement
    : forall_statement_sub -> ^(T_FORALL forall_statement_sub)
    ;

forall_statement_sub
    : k_forall ID K_IN bounds_clause
      ( kSAVE kEXCEPTIONS sql_statement
      | sql_statement ( kSAVE kEXCEPTIONS )?
      | execute_immediate_statement
      )
    ;

// A name spelt INDICES or VALUES before '..' is a lower bound.
bounds_clause
options { backtrack = true; }
    : numeric_expression DOUBLEDOT numeric_expression
    | kINDICES kOF primary_expression ( k_between numeric_expression k_and numeric_expression )?
    | kVALUES kOF primary_expression
    ;
