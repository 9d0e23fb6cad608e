grammar OraclePLSQL;

options {
    language = C;
    output = AST;
    memoize = true;
    tokenVocab = OraclePLSQL;
}
