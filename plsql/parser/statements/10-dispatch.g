// Statement dispatch. Each kind is tried by its leading keyword(s) in a
// fixed order; a name or bind variable that starts none of them is an
// assignment or a call. Labels and the closing ';' stay beside the
// statement's own node.

statement
    : label*
      ( (k_execute k_immediate)=> execute_immediate_statement
      | (k_if)=> if_statement
      | (k_case)=> case_statement
      | (k_open)=> open_statement
      | (k_close)=> close_statement
      | (k_continue)=> continue_statement
      | (k_pipe)=> pipe_row_statement
      | (k_goto)=> goto_statement
      | (k_exit)=> exit_statement
      | (k_return)=> return_statement
      | (k_declare | k_begin)=> block
      | (k_raise)=> raise_statement
      | (k_fetch)=> fetch_statement
      | (k_loop)=> basic_loop_statement
      | (k_while)=> while_loop_statement
      | (k_null)=> null_statement
      | (k_for)=> for_loop_statement
      | (k_forall)=> forall_statement
      | (k_commit | k_delete | k_insert | k_lock | k_rollback | k_savepoint
        | k_select | r_with | k_merge | r_set | k_update)=> sql_statement
      | assign_or_call_statement
      )
      SEMI
    ;

label
    : LLABEL label_name RLABEL
    ;

label_name
    : identifier[T_LABEL_NAME, T_USE]
    ;
