create_package
    : k_create ( k_or kREPLACE )? k_package ( schema_name DOT )? package_name[T_DECL]
      invoker_rights_clause? ( k_is | k_as ) declare_section?
      k_end package_name[T_USE]? SEMI
    ;

// With an initialisation part the name after END is left unmarked.
create_package_body
    : k_create ( k_or kREPLACE )? k_package k_body ( schema_name DOT )? package_name[T_DECL]
      ( k_is | k_as ) declare_section?
      ( body exception_handler? k_end ID?
      | k_end package_name[T_USE]?
      )
      SEMI
    ;

invoker_rights_clause
    : k_authid ( k_current_user | k_definer )
    ;
