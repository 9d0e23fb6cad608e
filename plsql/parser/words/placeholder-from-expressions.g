
// PLACEHOLDER: the variable name rules that expressions call, until the
// name rules land.
variable_name[int usage]
    : identifier[T_VARIABLE_NAME, $usage]
    | K_OUT | 'FOUND' | 'TIMESTAMP' | 'ROWCOUNT' | 'INTERVAL'
    ;

variable_name_ex[int usage]
    : identifier[T_VARIABLE_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'EXECUTE' | 'ROWCOUNT' | 'INTERVAL'
    | 'LANGUAGE' | 'DELETE' | 'RAISE' | 'OPEN' | 'CALL'
    ;
