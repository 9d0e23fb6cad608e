
// PLACEHOLDER: minimal name rules until the name rules land; they keep
// the final signatures so callers need not change.
identifier[int kind, int usage]
    : id=ID { markName(CTX, $id, $kind, $usage); }
    ;
