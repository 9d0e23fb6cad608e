// PLACEHOLDER: the name rules that units call, in their final form, until
// the name rules land.
schema_name
    : identifier[T_SCHEMA_NAME, T_USE]
    ;

object_attribute_name
    : identifier[T_OBJECT_NAME, T_USE]
    ;

package_name[int usage]
    : identifier[T_PACKAGE_NAME, $usage] | 'ARRAY'
    ;

procedure_name[int usage]
    : identifier[T_PROCEDURE_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'EXECUTE' | 'ROWCOUNT' | 'INTERVAL'
    | 'LANGUAGE' | 'DELETE' | 'RAISE' | 'OPEN' | 'CALL'
    ;

column_name[int usage]
    : identifier[T_COLUMN_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'EXECUTE' | 'ROWCOUNT' | 'INTERVAL'
    | 'LANGUAGE' | 'DELETE' | 'RAISE'
    ;

parameter_name[int usage]
    : identifier[T_PARAMETER_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'ROWCOUNT' | 'INTERVAL'
    ;

variable_name_ex[int usage]
    : identifier[T_VARIABLE_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | 'TYPE' | 'EXECUTE' | 'ROWCOUNT' | 'INTERVAL'
    | 'LANGUAGE' | 'DELETE' | 'RAISE' | 'OPEN' | 'CALL'
    ;

variable_name[int usage]
    : identifier[T_VARIABLE_NAME, $usage]
    | 'FOUND' | 'TIMESTAMP' | K_OUT | 'ROWCOUNT' | 'INTERVAL'
    ;

qualified_name
    : COLON? identifier[T_UNKNOWN, T_USE] ( DOT identifier[T_UNKNOWN, T_USE] )*
    ;
