// The leaf operands, chosen on the first token and, for a name, on the
// one after it: TIMESTAMP before a string is a literal; SQL before a
// cursor attribute is the implicit cursor, never a column; a name is a
// column when a token that can follow an operand comes next and the
// column reference parses, and a MODEL cell reference when a bracket
// comes next and the reference parses. These tests exclude each other,
// so their order only puts the common operands first; each runs once.
simple_expression
options { k = 1; }
    : NUMBER
    | quoted_string
    | boolean_literal
      // A bind variable or a pseudo-column ('NULL' is T__175, 'SYSDATE'
      // T__207, 'USER' T__217, 'LEVEL' T__162) needs no look past itself;
      // after a name the next token must be one that can follow an operand:
      // the end, ; ( ) . = , * + - / ID BINDVAR : > < ] | || <> <= >=,
      // AND AS ASC BETWEEN CASE CONNECT DELETE DESC ELSE FOR FROM GROUP
      // HAVING IN INTERSECT INTO IS LEVEL LIKE MINUS NOT NULL ON OR ORDER
      // ROWID ROWNUM ROWS SELECT SET START SYSDATE THEN UNION USER VALUES
      // WHERE WITH, AT COUNT CUBE CYCLE DIMENSION END ESCAPE EXTRACT FIRST
      // FOLLOWING FULL GROUPING IGNORE INFINITE INTERVAL JOIN LAST LEFT
      // LIKE2 LIKE4 LIKEC MEMBER MODEL NAN NULLS OUTER PARTITION PIVOT
      // PRECEDING RANGE REFERENCE RESPECT RETURN RETURNING RIGHT ROLLUP
      // SEARCH SQL TIMESTAMP UNPIVOT USING VERSIONS WHEN ! ^ (a bit per
      // token type).
    | ( { LA(1) == BINDVAR || LA(1) == COLON || LA(1) == T__175 || LA(1) == T__207
          || LA(1) == T__217 || LA(1) == T__162 || LA(2) == ANTLR3_TOKEN_EOF
          || (LA(2) < 288 && (((const ANTLR3_UINT32[]){
                 0x00000000U, 0x7e000000U, 0x000be01eU, 0x0ac801f0U, 0x826c1304U,
                 0x00c8908fU, 0x0a4290baU, 0xb7fffec7U, 0x07e93ffeU })[LA(2) >> 5] >> (LA(2) & 31) & 1)) }?
        column_spec
      )=> column_spec
    | ( { LA(2) == LBRACK }? cell_assignment )=> cell_assignment
    | ( k_sql ( FOUND_ATTR | NOTFOUND_ATTR | ISOPEN_ATTR | ROWCOUNT_ATTR | BULK_ROWCOUNT_ATTR ) )=>
      k_sql ( FOUND_ATTR | NOTFOUND_ATTR | ISOPEN_ATTR | ROWCOUNT_ATTR | BULK_ROWCOUNT_ATTR )
    | ( r_date | k_timestamp quoted_string )=> datetime_literal
    ;

// The string's contents are not examined.
datetime_literal
    : ( r_date | k_timestamp ) quoted_string
    ;
