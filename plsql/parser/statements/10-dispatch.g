// Statement dispatch. Each kind is told by its leading keyword's type, with
// no speculative attempt (EXECUTE is tried with IMMEDIATE); a name or bind
// variable that starts none of them is an assignment or a call. Labels and
// the ';' stay beside the statement's node; {} keeps the tests off label*.
statement
    : label* {}
      ( {LA(1) == T__175}?=> if_statement                               // IF
      | {LA(1) == T__158}?=> case_statement                             // CASE
      | {LA(1) == T__136}?=> open_statement                             // OPEN
      | {LA(1) == T__205}?=> close_statement                            // CLOSE
      | {LA(1) == T__207}?=> continue_statement                         // CONTINUE
      | {LA(1) == T__221}?=> pipe_row_statement                         // PIPE
      | {LA(1) == T__174}?=> goto_statement                             // GOTO
      | {LA(1) == T__213}?=> exit_statement                             // EXIT
      | {LA(1) == T__228}?=> return_statement                           // RETURN
      | {LA(1) == T__139 || LA(1) == T__140}?=> block                   // DECLARE BEGIN
      | {LA(1) == T__135}?=> raise_statement                            // RAISE
      | {LA(1) == T__171}?=> fetch_statement                            // FETCH
      | {LA(1) == T__126}?=> basic_loop_statement                       // LOOP
      | {LA(1) == T__198}?=> while_loop_statement                       // WHILE
      | {LA(1) == T__185}?=> null_statement                             // NULL
      | {LA(1) == T__172}?=> for_loop_statement                         // FOR
      | {LA(1) == T__173}?=> forall_statement                           // FORALL
        // COMMIT DELETE INSERT LOCK ROLLBACK SAVEPOINT, then SELECT WITH MERGE SET UPDATE
      | {LA(1) == T__162 || LA(1) == T__134 || LA(1) == T__177 || LA(1) == T__182 || LA(1) == T__188 || LA(1) == T__189
         || LA(1) == T__190 || LA(1) == T__149 || LA(1) == T__216 || LA(1) == T__145 || LA(1) == T__197}?=> sql_statement
      | assign_or_call_statement
      | (k_execute k_immediate)=> execute_immediate_statement
      )
      SEMI
    ;

label
    : LLABEL label_name RLABEL
    ;

label_name
    : identifier[T_LABEL_NAME, T_USE]
    ;
