// PLACEHOLDER: literal and name operands only, and the attribute rules
// that datatypes need, until the expression rules land.
expression
    : numeric_literal | QUOTED_STRING | 'NULL' | ID
    ;

numeric_literal
    : INTEGER | REAL_NUMBER
    ;

type_attr
    : PERCENT k_type
    ;

rowtype_attr
    : PERCENT k_rowtype
    ;

charset_attr
    : PERCENT 'CHARSET'
    ;
