// The short statements that begin with a keyword of their own.

null_statement
    : k_null -> ^(T_NULL_STAT k_null)
    ;

return_statement
    : return_statement_sub -> ^(T_RETURN return_statement_sub)
    ;

return_statement_sub
    : k_return expression?
    ;

pipe_row_statement
    : pipe_row_statement_sub -> ^(T_PIPE pipe_row_statement_sub)
    ;

pipe_row_statement_sub
    : k_pipe k_row LPAREN expression RPAREN
    ;

raise_statement
    : raise_statement_sub -> ^(T_RAISE raise_statement_sub)
    ;

// Every qualifier but the last name is taken as a plain leaf here, so
// only the exception itself is marked.
raise_statement_sub
    : k_raise ( ( (ID DOT)=> ID DOT )* exception_name )?
    ;

// The label after EXIT and CONTINUE is a bare ID: no name rule marks it.
exit_statement
    : exit_statement_sub -> ^(T_EXIT exit_statement_sub)
    ;

exit_statement_sub
    : k_exit ID? ( k_when expression )?
    ;

continue_statement
    : continue_statement_sub -> ^(T_CONTINUE continue_statement_sub)
    ;

continue_statement_sub
    : k_continue ID? ( k_when expression )?
    ;

goto_statement
    : k_goto label_name -> ^(T_GOTO k_goto label_name)
    ;
