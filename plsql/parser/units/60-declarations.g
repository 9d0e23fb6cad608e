// A pragma takes its own semicolon; every other declaration leaves it here.
declare_section
    : ( type_definition SEMI
      | subtype_definition SEMI
      | cursor_definition SEMI
      | item_declaration SEMI
      | function_declaration_or_definition SEMI
      | procedure_declaration_or_definition SEMI
      | pragma
      )+
    ;

item_declaration
    : variable_declaration -> ^(T_VAR_DECL variable_declaration)
    | constant_declaration -> ^(T_CONST_DECL constant_declaration)
    | exception_declaration -> ^(T_EXC_DECL exception_declaration)
    ;

variable_declaration
    : variable_name[T_DECL] datatype ( ( k_not k_null )? ( ASSIGN | k_default ) expression )?
    ;

constant_declaration
    : variable_name[T_DECL] k_constant datatype ( k_not k_null )? ( ASSIGN | k_default ) expression
    ;

exception_declaration
    : identifier[T_EXCEPTION_NAME, T_DECL] k_exception
    ;
