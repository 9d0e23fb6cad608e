
// PLACEHOLDER: just enough of a start rule for BEGIN NULL; END; until the
// unit, block and declaration rules land.
compilation_unit
    : block
    ;

block
    : body k_end -> ^(T_BLOCK_BLOCK body k_end)
    ;

body
    : k_begin statement+ -> ^(T_BLOCK_BLOCK k_begin statement+)
    ;
