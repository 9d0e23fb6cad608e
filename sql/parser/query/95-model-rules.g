// The rules clause of a MODEL clause and its cell assignments. RULES and
// ITERATE are both identifiers: RULES is followed by a mode word or by
// the rules list, ITERATE by a parenthesised number. A cell assignment is
// also the cell reference of the expressions.

model_rules_clause
    : ( k_rules
        ( r_update | k_upsert r_all? )?
        ( ( k_automatic | k_sequential ) r_order )?
      )?
      ( k_iterate LPAREN NUMBER RPAREN ( k_until LPAREN sql_condition RPAREN )? )?
      LPAREN model_rules_list RPAREN
    ;

model_rules_list
    : model_rule ( COMMA model_rule )*
    ;

// A measure named UPSERT takes no mode: '[' follows it.
model_rule
    : ( r_update | k_upsert r_all? )? cell_assignment order_by_clause? EQ sql_expression
    ;

// A multi-column FOR loop stands alone between the brackets; single-column
// loops, conditions and expressions mix in a comma list.
cell_assignment
    : measure_column LBRACK ( multi_column_for_loop | cell_assignment_item_list ) RBRACK
    ;

cell_assignment_item_list
    : cell_assignment_item ( COMMA cell_assignment_item )*
    ;

// An item that parses as a condition is one; only what does not is tried
// as an expression.
cell_assignment_item
    : single_column_for_loop
    | sql_condition
    | (sql_expression)=> sql_expression
    ;

measure_column
    : column_name
    ;

// A query in the IN list stands in two pairs of parentheses.
single_column_for_loop
    : r_for column_name
      ( r_in LPAREN ( literal_list | subquery ) RPAREN
      | ( r_like pattern )? r_from signed_literal r_to signed_literal
        ( r_increment | k_decrement ) signed_literal
      )
    ;

multi_column_for_loop
    : r_for LPAREN column_specs RPAREN r_in LPAREN ( literal_tuple_list | subquery ) RPAREN
    ;
