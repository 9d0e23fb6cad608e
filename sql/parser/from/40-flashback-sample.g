// Flashback query (VERSIONS BETWEEN ... AND ... then AS OF) and SAMPLE.
// A VERSIONS range bound that parses as an expression is one, MINVALUE and
// MAXVALUE included (they read as names); the keyword forms are left for
// identifiers from which no expression parses.

flashback_query_clause
    : ( k_versions r_between ( k_scn | k_timestamp )
        ( sql_expression | k_mivalue )
        r_and
        ( sql_expression | k_maxvalue )
      )?
      r_as r_of ( k_scn | k_timestamp ) sql_expression
    ;

// A numeric seed is taken on the shape alone, so an identifier there must
// be SEED (the empty action keeps that word test out of the choice); a
// bind-variable seed only when the whole part parses.
sample_clause
    : k_sample k_block? LPAREN sample_percent ( COMMA sample_percent )? RPAREN
      ( options { backtrack = false; k = 1; }
      : { LA(1) == ID && LA(2) == LPAREN && LA(3) == NUMBER }?=>
        {} k_seed LPAREN seed_value RPAREN
      | (k_seed LPAREN seed_value RPAREN)=> { LA(1) == ID && LA(2) == LPAREN
          && ((LA(3) == BINDVAR && LA(4) == RPAREN) || (LA(3) == COLON && LA(4) == NUMBER && LA(5) == RPAREN)) }?=>
        k_seed LPAREN seed_value RPAREN
      )?
    ;

sample_percent
    : NUMBER
    | bind_variable
    ;

seed_value
    : NUMBER
    | bind_variable
    ;
