
// PLACEHOLDER: the attribute and operator tokens that only expressions
// use, so the lexer knows them until the expression rules land.
expression_tokens_placeholder
    : 'FOUND' | 'ROWCOUNT' | 'NOTFOUND' | 'ISOPEN' | 'BULK_ROWCOUNT' | 'CHARSET'
    | '!' | '^' | '~'
    ;
