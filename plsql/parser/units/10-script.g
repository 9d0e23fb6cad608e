// The start rule takes either one anonymous block or a script of CREATE
// units; neither asks for the end of input, so trailing text is ignored.
compilation_unit
    : block
    | create_script
    ;

create_script
    : ( create_object ( DIVIDE show_errors )? DIVIDE? )+
    ;

show_errors
    : kSHOW kERRORS SEMI?
    ;

// The unit is told by its kind word; a package specification may be
// followed at once by its body, which then belongs to the same pass.
create_object
    : ( k_create k_or? kREPLACE? k_trigger )=> create_trigger
    | ( k_create k_or? kREPLACE? k_function )=> create_function
    | ( k_create k_or? kREPLACE? k_procedure )=> create_procedure
    | ( k_create k_or? kREPLACE? k_type )=> create_type
    | ( k_create k_or? kREPLACE? k_package k_body )=> create_package_body
    | create_package ( ( create_package_body )=> create_package_body )?
    ;
