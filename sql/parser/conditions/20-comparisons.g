
// A comparison is the one condition form with a node of its own: a
// T_OPERATOR_BINARY node over everything it matched, in input order. The
// node's user value (the base tree's u field) holds the integer
// T_OPERATOR_BINARY, not a pointer.
//
// The first form compares a parenthesised list with a subquery. Its trial
// takes any parenthesis after the subquery as an outer-join sign, so a
// parenthesis there that is no (+) sends the input to the second form.
simple_comparison_condition
@after {
    if (BACKTRACKING == 0 && retval.start != NULL && retval.tree != NULL)
    {
        pANTLR3_BASE_TREE node = (pANTLR3_BASE_TREE)ADAPTOR->createTypeText(ADAPTOR, T_OPERATOR_BINARY,
                                                                           (pANTLR3_UINT8)"T_OPERATOR_BINARY");

        ADAPTOR->addChild(ADAPTOR, node, retval.tree);
        ADAPTOR->setTokenBoundaries(ADAPTOR, node, retval.start, retval.stop);
        node->u    = (void *)(uintptr_t)T_OPERATOR_BINARY;
        retval.tree = node;
    }
}
    : ( LPAREN sql_expressions RPAREN outer_join_sign? ( EQ | not_equal ) subquery outer_join_sign? )=>
      LPAREN sql_expressions RPAREN outer_join_sign? ( EQ | not_equal ) subquery
      ( ( outer_join_sign )=> outer_join_sign )?
    | ( ( r_prior )=> r_prior )? sql_expression outer_join_sign?
      ( EQ | not_equal | GTH | geq | LTH | leq )
      ( ( r_prior )=> r_prior )?
      ( ( sql_expression )=> sql_expression
      | LPAREN select_statement RPAREN
      )
      ( ( outer_join_sign )=> outer_join_sign )?
    ;

// A parenthesised operand list admits only = and the not-equal operators,
// and compares with a list of lists; a single operand admits all six and
// compares with a plain list.
group_comparison_condition
    : ( LPAREN sql_expressions RPAREN ( EQ | not_equal ) ( r_any | k_some | r_all )
        LPAREN ( ( grouping_expression_list )=> grouping_expression_list | select_statement ) RPAREN )=>
      LPAREN sql_expressions RPAREN ( EQ | not_equal ) ( r_any | k_some | r_all )
      LPAREN ( ( grouping_expression_list )=> grouping_expression_list | select_statement ) RPAREN
    | sql_expression ( EQ | not_equal | GTH | geq | LTH | leq ) ( r_any | k_some | r_all )
      LPAREN ( ( sql_expressions )=> sql_expressions | select_statement ) RPAREN
    ;

// The parenthesised forms are tried first; a bare expression after IN is
// the fallback. The trials stop at the closing parenthesis, so a form that
// matches a beginning of the input is taken.
in_condition
    : ( LPAREN sql_expressions RPAREN r_not? r_in
        LPAREN ( ( grouping_expression_list )=> grouping_expression_list | select_statement ) RPAREN )=>
      LPAREN sql_expressions RPAREN r_not? r_in
      LPAREN ( ( grouping_expression_list )=> grouping_expression_list | select_statement ) RPAREN
    | ( sql_expression r_not? r_in
        LPAREN ( ( expression_list )=> expression_list | select_statement ) RPAREN )=>
      sql_expression r_not? r_in
      LPAREN ( ( expression_list )=> expression_list | select_statement ) RPAREN
    | sql_expression r_not? r_in sql_expression
    ;
