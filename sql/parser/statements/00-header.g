grammar OracleSQL;

options {
    language = C;
    output = AST;
    memoize = true;
    // Only where fixed look-ahead cannot choose, try the alternatives in turn.
    backtrack = true;
    tokenVocab = OracleSQL;
}
