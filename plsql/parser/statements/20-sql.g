// Embedded SQL is recognised by its leading words only; the rest of the
// statement, up to the ';', is taken without analysis.

sql_statement
    : commit_statement          -> ^(T_COMMIT commit_statement)
    | delete_statement          -> ^(T_DELETE delete_statement)
    | insert_statement          -> ^(T_INSERT insert_statement)
    | lock_table_statement      -> ^(T_LOCK_TABLE lock_table_statement)
    | rollback_statement        -> ^(T_ROLLBACK rollback_statement)
    | savepoint_statement       -> ^(T_SAVEPOINT savepoint_statement)
    | select_statement          -> ^(T_SELECT select_statement)
    | merge_statement           -> ^(T_MERGE merge_statement)
    | set_transaction_statement -> ^(T_SET_TRANSACTION set_transaction_statement)
    | update_statement          -> ^(T_UPDATE update_statement)
    ;

// COMMIT and ROLLBACK may stand alone.
commit_statement
    : k_commit ( options { backtrack = true; } : swallow_to_semi )?
    ;

delete_statement
    : k_delete swallow_to_semi
    ;

insert_statement
    : k_insert swallow_to_semi
    ;

lock_table_statement
    : k_lock k_table swallow_to_semi
    ;

rollback_statement
    : k_rollback ( options { backtrack = true; } : swallow_to_semi )?
    ;

savepoint_statement
    : k_savepoint ID
    ;

// Also the query of a cursor declaration and of OPEN ... FOR. Opening
// parentheses are kept as leaves; the closing ones are simply swallowed.
select_statement
    : LPAREN* k_select swallow_to_semi
    | LPAREN* r_with swallow_to_semi
    ;

merge_statement
    : k_merge swallow_to_semi
    ;

set_transaction_statement
    : r_set k_transaction swallow_to_semi
    ;

update_statement
    : k_update swallow_to_semi
    ;

// Everything up to the next ';' or the end of input, at least one token.
swallow_to_semi
    : ( options { backtrack = true; } : ~SEMI )+
    ;
