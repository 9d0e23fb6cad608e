procedure_heading
    : k_procedure procedure_name[T_DECL] parameter_declarations?
    ;

function_heading
    : k_function identifier[T_FUNCTION_NAME, T_DECL] parameter_declarations? k_return datatype
    ;

parameter_declarations
    : LPAREN parameter_declaration ( COMMA parameter_declaration )* RPAREN
    ;

// NOCOPY goes only with OUT and IN OUT.
parameter_declaration
    : parameter_name[T_DECL]
      ( K_IN | ( K_OUT | K_IN K_OUT ) k_nocopy? )?
      datatype ( ( ASSIGN | k_default ) expression )?
    ;

function_declaration_or_definition
    : function_declaration_or_definition_sub -> ^(T_FUNCTION_DECL function_declaration_or_definition_sub)
    ;

// The parentheses after PARALLEL_ENABLE do not nest: the first ')' closes.
function_declaration_or_definition_sub
    : function_heading
      ( k_deterministic
      | k_pipelined
      | k_parallel_enable ( LPAREN ( ~RPAREN )+ RPAREN )?
      | k_result_cache
      )*
      ( ( k_is | k_as ) declare_section? body exception_handler? k_end ID? )?
    ;

procedure_declaration_or_definition
    : procedure_declaration_or_definition_sub -> ^(T_PROCEDURE_DECL procedure_declaration_or_definition_sub)
    ;

procedure_declaration_or_definition_sub
    : procedure_heading
      ( ( k_is | k_as ) declare_section? body exception_handler? k_end ID? )?
    ;
