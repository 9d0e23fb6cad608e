pragma
    : k_pragma swallow_to_semi SEMI -> ^(T_PRAGMA_DECL k_pragma swallow_to_semi SEMI)
    ;

declare_block
    : k_declare declare_section? -> ^(T_DECL_BLOCK k_declare declare_section?)
    ;

// Pragmas come before the first statement only.
body
    : k_begin pragma* statement* -> ^(T_BLOCK_BLOCK k_begin pragma* statement*)
    ;

exception_handler
    : exception_handler_sub -> ^(T_EXCEPTIONS_BLOCK exception_handler_sub)
    ;

exception_handler_sub
    : k_exception
      ( k_when ( qualified_name ( k_or qualified_name )* | k_others ) k_then statement+ )+
    ;

// The label after END is not checked against anything.
block
    : declare_block? body exception_handler? k_end ID?
      -> ^(T_BLOCK_BLOCK declare_block? body exception_handler? k_end ID?)
    ;
