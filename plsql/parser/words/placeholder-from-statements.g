// PLACEHOLDER: name rules the statement rules call, until the name rules
// land; same signatures and first tokens as the final ones.

variable_name[int usage]
    : identifier[T_VARIABLE_NAME, $usage]
    | K_OUT | 'FOUND' | 'TIMESTAMP' | 'ROWCOUNT' | 'INTERVAL'
    ;

variable_name_ex[int usage]
    : identifier[T_VARIABLE_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'EXECUTE' | 'ROWCOUNT' | 'INTERVAL'
    | 'LANGUAGE' | 'DELETE' | 'RAISE' | 'OPEN' | 'CALL'
    ;

package_name[int usage]
    : identifier[T_PACKAGE_NAME, $usage]
    | 'ARRAY'
    ;

exception_name
    : ( package_name[T_USE] DOT )? identifier[T_EXCEPTION_NAME, T_USE]
    ;

schema_name
    : identifier[T_SCHEMA_NAME, T_USE]
    ;

cursor_name
    : ( schema_name DOT )? identifier[T_CURSOR_NAME, T_USE]
    | bind_variable
    ;

qualified_name
    : COLON? identifier[T_UNKNOWN, T_USE] ( DOT identifier[T_UNKNOWN, T_USE] )*
    ;
