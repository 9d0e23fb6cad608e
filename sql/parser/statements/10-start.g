// One statement, then a semicolon or the end of the input. Whatever
// follows the terminator is left unread: a host parses one statement per
// call.
sql_statement
    : ( select_statement
      | update_statement
      | insert_statement
      | merge_statement
      | delete_statement
      )
      ( SEMI | EOF )
    ;
