// Words taken by the text of an ID, so that they stay usable as names where
// the grammar does not ask for them as keywords. Each is one token.

kAT @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "AT"     ))}? identifier[T_RESERVED, 0] ;
kERRORS @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "ERRORS"     ))}? identifier[T_RESERVED, 0] ;
kEXCEPTIONS @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "EXCEPTIONS" ))}? identifier[T_RESERVED, 0] ;
kFOUND @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "FOUND"      ))}? identifier[T_RESERVED, 0] ;
kINDICES @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "INDICES"    ))}? identifier[T_RESERVED, 0] ;
kMOD @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "MOD"        ))}? identifier[T_RESERVED, 0] ;
kNAME @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "NAME"       ))}? identifier[T_RESERVED, 0] ;
kOF @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "OF"         ))}? identifier[T_RESERVED, 0] ;
kREPLACE @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "REPLACE"    ))}? identifier[T_RESERVED, 0] ;
kSAVE @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "SAVE"       ))}? identifier[T_RESERVED, 0] ;
kSHOW @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "SHOW"       ))}? identifier[T_RESERVED, 0] ;
kVALUES @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "VALUES"     ))}? identifier[T_RESERVED, 0] ;
kBYTE @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "BYTE"       ))}? identifier[T_RESERVED, 0] ;
kDAY @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "DAY"        ))}? identifier[T_RESERVED, 0] ;
kMONTH @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "MONTH"      ))}? identifier[T_RESERVED, 0] ;
kSECOND @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "SECOND"     ))}? identifier[T_RESERVED, 0] ;
kYEAR @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "YEAR"       ))}? identifier[T_RESERVED, 0] ;
kLOCAL @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "LOCAL"      ))}? identifier[T_RESERVED, 0] ;
kZONE @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "ZONE"       ))}? identifier[T_RESERVED, 0] ;
kTIME @init { VOSTREL_ONE_TOKEN_RULE } : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "TIME"       ))}? identifier[T_RESERVED, 0] ;
