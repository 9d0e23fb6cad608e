
// The nested-table, type, pattern and path forms. Each returns the flat
// list of its tokens, which merges into the enclosing condition node.

is_a_set_condition
    : nested_table r_is r_not? k_a r_set
    ;

is_any_condition
    : ( column_name r_is )? r_any
    ;

is_empty_condition
    : nested_table r_is r_not? k_empty
    ;

is_of_type_condition
    : sql_expression r_is r_not? r_of k_type? LPAREN of_type_list RPAREN
    ;

is_present_condition
    : cell_reference r_is k_present
    ;

like_condition
    : sql_expression r_not? ( r_like | k_likec | k_like2 | k_like4 ) sql_expression
      ( ( k_escape sql_expression )=> k_escape sql_expression )?
    ;

member_condition
    : sql_expression r_not? k_member r_of?
      ( ( function_expression )=> function_expression
      | nested_table
      )
    ;

between_condition
    : sql_expression r_not? r_between sql_expression r_and sql_expression
    ;

regexp_like_condition
    : k_regexp_like LPAREN function_argument_list RPAREN
    ;

submultiset_condition
    : nested_table r_not? k_submultiset r_of? nested_table
    ;

equals_path_condition
    : k_equals_path LPAREN column_name COMMA path_string ( COMMA correlation_integer )? RPAREN
    ;

// A number right after the column is the depth; the path is never one.
under_path_condition
    : k_under_path LPAREN column_name ( COMMA levels )? COMMA path_string
      ( COMMA correlation_integer )? RPAREN
    ;
