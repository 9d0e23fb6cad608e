// What a table reference names: a table (with schema, partition extension
// or database link, sample and pivot), a subquery with its restriction,
// the same inside one more pair of parentheses, or a collection.
// The partition extension and the sample clause are chosen on the shape of
// the tokens ahead (query_lookahead.h): some shapes take the clause at once,
// so that its own words are checked by its rules and reported; others only
// when the whole clause parses. The empty action keeps the generator from
// moving the clause's word test into the choice.

query_table_expression
    : ( schema_name DOT )? table_name
      ( options { backtrack = false; k = 1; }
      : AT_SIGN dblink_name
      | { partitionExtensionAhead(CTX) == 1 }?=> {} partition_extension_clause
      | (partition_extension_clause)=> { partitionExtensionAhead(CTX) == 2 }?=> partition_extension_clause
      )?
      ( options { backtrack = false; k = 1; }
      : { sampleClauseAhead(CTX) == 1 }?=> {} sample_clause
      | (sample_clause)=> { sampleClauseAhead(CTX) == 2 }?=> sample_clause
      )?
      ( (pivot_clause)=> pivot_clause
      | (unpivot_clause)=> unpivot_clause
      )?
    | ( subquery subquery_restriction_clause? ( pivot_clause | unpivot_clause )? )=>
      subquery
      ( (subquery_restriction_clause)=> subquery_restriction_clause )?
      ( (pivot_clause)=> pivot_clause
      | (unpivot_clause)=> unpivot_clause
      )?
    | ( LPAREN subquery subquery_restriction_clause? ( pivot_clause | unpivot_clause )? RPAREN )=>
      LPAREN subquery subquery_restriction_clause? ( pivot_clause | unpivot_clause )? RPAREN
    | table_collection_expression
      ( (pivot_clause)=> pivot_clause
      | (unpivot_clause)=> unpivot_clause
      )?
    ;

partition_extension_clause
    : k_partition
      ( LPAREN partition_name RPAREN
      | r_for LPAREN partition_key_value ( COMMA partition_key_value )* RPAREN
      )
    | k_subpartition
      ( LPAREN partition_name RPAREN
      | r_for LPAREN subpartition_key_value ( COMMA subpartition_key_value )* RPAREN
      )
    ;

// After READ ONLY no constraint name is taken.
subquery_restriction_clause
    : r_with
      ( k_read k_only
      | r_check r_option ( (k_constraint constraint_name)=> k_constraint constraint_name )?
      )
    ;

partition_name
    : identifier[T_UNKNOWN, 0]
    ;

partition_key_value
    : identifier[T_UNKNOWN, 0]
    | NUMBER
    ;

subpartition_key_value
    : identifier[T_UNKNOWN, 0]
    | NUMBER
    ;

constraint_name
    : sql_identifier[T_UNKNOWN, 0]
    ;
