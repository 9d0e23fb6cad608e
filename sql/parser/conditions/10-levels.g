
// The condition levels. OR binds loosest, then AND, then NOT, which
// governs one condition form. Each level's tree is a sequence node with
// one step node per operator; the forms below mostly return flat lists,
// whose elements become children of the step node around them.

sql_condition
    : condition_or
    ;

// An OR is taken only when a whole AND-level operand follows it; otherwise
// the chain ends before it and the caller sees the OR.
condition_or
    : first=condition_and
      ( ( r_or condition_and )=> ors+=r_or rest+=condition_and )*
      -> ^(T_COND_OR_SEQ $first ^(T_COND_OR $ors $rest)*)
    ;

condition_and
    : first=condition_not
      ( ( r_and condition_not )=> ands+=r_and rest+=condition_not )*
      -> ^(T_COND_AND_SEQ $first ^(T_COND_AND $ands $rest)*)
    ;

condition_not
    : r_not condition_expr -> ^(T_COND_NOT r_not condition_expr)
    | condition_expr
    ;

// The forms are tried in this order, each by a speculative parse of the
// whole form; the first that parses some beginning of the input wins. A
// parenthesis that begins none of them is read as a parenthesised
// condition, so that the error is reported where it lies.
condition_expr
options { k = 1; }
    : ( r_exists )=> exists_condition
    | ( LPAREN sql_condition )=> parenthesized_condition
    | ( is_null_condition )=> is_null_condition
    | ( simple_comparison_condition )=> simple_comparison_condition
    | ( group_comparison_condition )=> group_comparison_condition
    | ( in_condition )=> in_condition
    | ( is_a_set_condition )=> is_a_set_condition
    | ( is_any_condition )=> is_any_condition
    | ( is_empty_condition )=> is_empty_condition
    | ( is_of_type_condition )=> is_of_type_condition
    | ( is_present_condition )=> is_present_condition
    | ( like_condition )=> like_condition
    | ( member_condition )=> member_condition
    | ( between_condition )=> between_condition
    | ( regexp_like_condition )=> regexp_like_condition
    | ( submultiset_condition )=> submultiset_condition
    | ( equals_path_condition )=> equals_path_condition
    | ( under_path_condition )=> under_path_condition
    | parenthesized_condition
    ;

exists_condition
    : r_exists subquery
    ;
