// TABLE ( ... ) and THE ( ... ): a subquery, a CAST or function call, or
// a column, told apart by look-ahead alone (collectionForm), and an
// optional outer-join sign.

table_collection_expression
    : ( r_table | k_the ) collection_expression
      ( (outer_join_sign)=> outer_join_sign )?
        -> ^(T_TABLE_CAST r_table? k_the? collection_expression outer_join_sign?)
    ;

// The subquery's parentheses are the ones written after TABLE or THE.
collection_expression
options { backtrack = false; k = 1; }
    : { collectionForm(CTX) == 1 }?=> subquery
    | { collectionForm(CTX) == 2 }?=> LPAREN ( cast_function | function_expression ) RPAREN
    | { collectionForm(CTX) == 3 }?=> LPAREN column_spec RPAREN
    ;
