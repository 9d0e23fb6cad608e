data_mining_function
    : cluster_set_function
    ;

// A comma before a column reference takes the second column, any other
// comma the number, so the number always comes last.
cluster_set_function
    : k_cluster_set LPAREN column_spec ( COMMA column_spec )? ( COMMA NUMBER )?
      k_using ( column_specs | ASTERISK ) RPAREN
    ;
