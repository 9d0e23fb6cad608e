// The select list: items separated by commas, each a star, a table's star
// (optionally with its schema) or an expression, with an optional alias.
// The item's form is chosen by look-ahead alone (selectItemForm): a star,
// a dotted name ending in a star, or an expression; a name followed by a
// token that cannot go on with an item is refused before the expression
// rules run.

select_list
    : displayed_column_part_first displayed_column_part_next*
        -> ^(T_COLUMN_LIST displayed_column_part_first displayed_column_part_next*)
    ;

displayed_column_part_first
    : displayed_column
    ;

displayed_column_part_next
    : COMMA displayed_column
    ;

// Each alternative is gated by the form alone: backtracking here would try
// the expression rules on every item.
displayed_column
options { backtrack = false; k = 1; }
    : { selectItemForm(CTX) == 1 }?=> ASTERISK c_alias?
        -> ^(T_SELECT_COLUMN ASTERISK c_alias?)
    | { selectItemForm(CTX) == 2 }?=> t_alias[T_USE] DOT ASTERISK c_alias?
        -> ^(T_SELECT_COLUMN t_alias DOT ASTERISK c_alias?)
    | { selectItemForm(CTX) == 4 }?=> schema_name DOT t_alias[T_USE] DOT ASTERISK c_alias?
        -> ^(T_SELECT_COLUMN schema_name DOT t_alias DOT ASTERISK c_alias?)
    | { selectItemForm(CTX) == 3 }?=> sql_expression c_alias?
        -> ^(T_SELECT_COLUMN sql_expression c_alias?)
    ;
