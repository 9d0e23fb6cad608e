// What a data-changing statement acts on: a named object with its schema
// and partition or database link, a query with its restriction and pivot,
// a query with its restriction inside a second pair of parentheses, or a
// table collection. An alias after the target is the caller's.
dml_table_expression_clause
    : ( schema_name DOT )? table_name
      ( AT_SIGN dblink_name
      | {partitionTailAhead(CTX)}?=> ( partition_extension_clause )=> partition_extension_clause
      )?
    | ( subquery subquery_restriction_clause? ( pivot_clause | unpivot_clause )? )=>
      subquery subquery_restriction_clause?
      ( ( pivot_clause )=> pivot_clause
      | ( unpivot_clause )=> unpivot_clause
      )?
    | ( LPAREN subquery subquery_restriction_clause? RPAREN )=>
      LPAREN subquery subquery_restriction_clause? RPAREN
    | table_collection_expression
    ;
