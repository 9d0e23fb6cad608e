create_procedure
    : k_create ( k_or kREPLACE )? k_procedure ( schema_name DOT )? procedure_name[T_DECL]
      ( LPAREN parameter_declaration ( COMMA parameter_declaration )* RPAREN )?
      invoker_rights_clause? ( k_is | k_as )
      ( declare_section? body exception_handler? k_end ID?
      | call_spec
      | k_external
      )
      SEMI
    ;

// A function may end at the end of input; IS or AS only opens a body.
create_function
    : k_create ( k_or kREPLACE )? k_function ( schema_name DOT )? identifier[T_FUNCTION_NAME, T_DECL]
      ( LPAREN parameter_declaration ( COMMA parameter_declaration )* RPAREN )?
      k_return datatype
      ( k_deterministic
      | k_pipelined
      | k_parallel_enable ( LPAREN ( ~RPAREN )+ RPAREN )?
      | k_result_cache
      | invoker_rights_clause
      )*
      ( ( k_is | k_as ) declare_section? body exception_handler? k_end ID?
      | call_spec
      | k_external
      | k_aggregate? using_clause
      )
      ( SEMI | EOF )
    ;

call_spec
    : k_language swallow_to_semi
    ;

// Everything between the trigger's name and its body is taken unanalysed.
create_trigger
    : k_create ( k_or kREPLACE )? k_trigger ( ( schema_name DOT )=> schema_name DOT )?
      identifier[T_TRIGGER_NAME, T_DECL] ( ~( 'DECLARE' | 'BEGIN' ) )* block SEMI
    ;

// A type is taken unanalysed after its name.
create_type
    : k_create ( k_or kREPLACE )? k_type identifier[T_DATATYPE_NAME, T_DECL] swallow_to_semi ( SEMI | EOF )
    ;
