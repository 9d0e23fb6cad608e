// Name rules. A name's token keeps its type and is marked with what the
// name denotes (user1) and whether this occurrence declares or uses it
// (user2), only in the parse proper: a speculative run leaves tokens as
// the lexer made them.

identifier[int kind, int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : id=ID { markName(CTX, $id, $kind, $usage); }
    ;

// Keyword tokens that may stand as names. They keep their literal type:
// only the marks tell that the token is a name here.
nonreserved_keyword[int kind, int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : kw=( 'CASE' | 'AT' | 'COUNT' | 'CUBE' | 'CYCLE' | 'ESCAPE' | 'EXTRACT'
         | 'FIRST' | 'GROUPING' | 'INFINITE' | 'INTERVAL' | 'LAST' | 'LIKE2'
         | 'LIKE4' | 'LIKEC' | 'MEMBER' | 'NAN' | 'NULLS' | 'OUTER' | 'PIVOT'
         | 'REFERENCE' | 'RETURN' | 'ROLLUP' | 'SEARCH' | 'SQL' | 'TIMESTAMP'
         | 'UNPIVOT' | 'WHEN'
         )
      { markName(CTX, $kw, $kind, $usage); }
    ;

// ROWID and ROWNUM stand where names do but stay reserved words: they get
// no kind or usage.
sql_identifier[int kind, int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[$kind, $usage]
    | nonreserved_keyword[$kind, $usage]
    | r_rowid
    | r_rownum
    ;

t_alias[int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : sql_identifier[T_TABLE_ALIAS, $usage]
    ;

// A bare AS is an alias clause too; AS NULLS FIRST and AS NULLS LAST leave
// NULLS to the search clause that follows.
c_alias
    : r_as? sql_identifier[T_COLUMN_ALIAS, T_DECL]
    | r_as
    ;

function_name @init { VOSTREL_ONE_TOKEN_RULE }
    : sql_identifier[T_FUNCTION_NAME, 0]
    ;

table_name @init { VOSTREL_ONE_TOKEN_RULE }
    : sql_identifier[T_TABLE_NAME, 0]
    ;

schema_name @init { VOSTREL_ONE_TOKEN_RULE }
    : sql_identifier[T_SCHEMA_NAME, 0]
    ;

package_name @init { VOSTREL_ONE_TOKEN_RULE }
    : sql_identifier[T_PACKAGE_NAME, 0]
    ;

dblink_name @init { VOSTREL_ONE_TOKEN_RULE }
    : sql_identifier[T_DBLINK_NAME, 0]
    ;

// A function's name with its qualifiers. One- and two-part names are taken
// only before the call's parenthesis (or the end); a second dot settles
// on schema, package and function.
qualified_function_name
    : schema_name DOT package_name DOT function_name
    | schema_name DOT function_name
    | function_name
    ;
