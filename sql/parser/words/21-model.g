// MODEL is a keyword only before the word that opens its clause. The
// predicate spans lines with CRLF ends: its text, bytes and all, is the
// message a mismatch reports, so keep this file's line ends as they are.
k_model
    : {
    !(strcasecmp((const char*)LT(2)->getText(LT(2))->chars, "MAIN")) ||
    !(strcasecmp((const char*)LT(2)->getText(LT(2))->chars, "PARTITION")) ||
    !(strcasecmp((const char*)LT(2)->getText(LT(2))->chars, "DIMENSION")) 
   }? kw='MODEL' { markWord(CTX, $kw, T_RESERVED); }
    ;
