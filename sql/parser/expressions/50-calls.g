// Function calls and the operand rules that wrap one expression.

parenthesized_expression
    : LPAREN nested_expression RPAREN
    ;

// One expression inside a construct: an argument, a CASE operand or
// branch, the inside of parentheses. It takes no list, so (a, b) ends at
// the comma.
nested_expression
    : sql_expression
    ;

// A head of one to three names followed by its parenthesis is qualified;
// a name that fits no such shape is still read alone, so that the missing
// parenthesis is reported right after it.
function_expression
    : ( ( qualified_function_name )=> qualified_function_name
      | function_name_ref
      )
      LPAREN function_argument_list? RPAREN
    ;

// The asterisk stands alone: it ends the list.
function_argument_list
    : ASTERISK
    | function_argument ( COMMA function_argument )*
    ;

// Each argument decides for itself whether it is named; only an ID can
// name a parameter.
function_argument
    : ( parameter_name ARROW )? nested_expression
    ;

parameter_name
    : identifier[T_UNKNOWN, 0]
    ;

function_name_ref
    : function_name
    ;
