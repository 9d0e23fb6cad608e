// Name rules. Every name reaches the tree through identifier, which marks
// its token with what the name denotes (user1) and how this occurrence
// uses it (user2). The marks go on only in the parse proper and only when
// the ID was matched cleanly: a speculative run must leave tokens as the
// lexer made them, and an error pending from a keyword rule's text test
// means the token is not the name the caller asked for.

identifier[int kind, int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : id=ID { markName(CTX, $id, $kind, $usage); }
    ;

// Some keywords are fine as names; they stay plain leaves of their own
// type, unmarked, so that nothing downstream mistakes them for names.
package_name[int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[T_PACKAGE_NAME, $usage]
    | 'ARRAY'
    ;

exception_name
    : ( package_name[T_USE] DOT )? identifier[T_EXCEPTION_NAME, T_USE]
    ;

procedure_name[int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[T_PROCEDURE_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'EXECUTE' | 'ROWCOUNT' | 'INTERVAL'
    | 'LANGUAGE' | 'DELETE' | 'RAISE' | 'OPEN' | 'CALL'
    ;

column_name[int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[T_COLUMN_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'EXECUTE' | 'ROWCOUNT' | 'INTERVAL'
    | 'LANGUAGE' | 'DELETE' | 'RAISE'
    ;

parameter_name[int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[T_PARAMETER_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'ROWCOUNT' | 'INTERVAL'
    ;

variable_name_ex[int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[T_VARIABLE_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'EXECUTE' | 'ROWCOUNT' | 'INTERVAL'
    | 'LANGUAGE' | 'DELETE' | 'RAISE' | 'OPEN' | 'CALL'
    ;

variable_name[int usage] @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[T_VARIABLE_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | K_OUT | 'ROWCOUNT' | 'INTERVAL'
    ;

// A colon and a name apart from it are still a bind variable; the
// predicate confirms it before committing.
cursor_name
    : ( schema_name DOT )? identifier[T_CURSOR_NAME, T_USE]
    | ( bind_variable )=> bind_variable
    ;

object_attribute_name @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[T_OBJECT_NAME, T_USE]
    ;

schema_name @init { VOSTREL_ONE_TOKEN_RULE }
    : identifier[T_SCHEMA_NAME, T_USE]
    ;

// A dot always continues the name; whatever follows it must be a name.
qualified_name
    : COLON? identifier[T_UNKNOWN, T_USE]
      ( options { k = 1; } : DOT identifier[T_UNKNOWN, T_USE] )*
    ;
