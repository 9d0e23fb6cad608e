// PLACEHOLDER: just enough of a start rule and of blocks for statement
// lists, until the unit, block and declaration rules land.
compilation_unit
    : block
    ;

block
    : declare_block? body k_end ID? -> ^(T_BLOCK_BLOCK declare_block? body k_end ID?)
    ;

declare_block
    : k_declare -> ^(T_DECL_BLOCK k_declare)
    ;

body
    : k_begin statement* -> ^(T_BLOCK_BLOCK k_begin statement*)
    ;
