// Words taken by the text of an ID, so that they stay usable as names
// wherever the grammar does not ask for them as keywords.

kAT : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "AT"     ))}? identifier[T_RESERVED, 0] ;
kERRORS : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "ERRORS"     ))}? identifier[T_RESERVED, 0] ;
kEXCEPTIONS : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "EXCEPTIONS" ))}? identifier[T_RESERVED, 0] ;
kFOUND : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "FOUND"      ))}? identifier[T_RESERVED, 0] ;
kINDICES : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "INDICES"    ))}? identifier[T_RESERVED, 0] ;
kMOD : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "MOD"        ))}? identifier[T_RESERVED, 0] ;
kNAME : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "NAME"       ))}? identifier[T_RESERVED, 0] ;
kOF : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "OF"         ))}? identifier[T_RESERVED, 0] ;
kREPLACE : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "REPLACE"    ))}? identifier[T_RESERVED, 0] ;
kSAVE : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "SAVE"       ))}? identifier[T_RESERVED, 0] ;
kSHOW : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "SHOW"       ))}? identifier[T_RESERVED, 0] ;
kVALUES : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "VALUES"     ))}? identifier[T_RESERVED, 0] ;
kBYTE : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "BYTE"       ))}? identifier[T_RESERVED, 0] ;
kDAY : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "DAY"        ))}? identifier[T_RESERVED, 0] ;
kMONTH : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "MONTH"      ))}? identifier[T_RESERVED, 0] ;
kSECOND : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "SECOND"     ))}? identifier[T_RESERVED, 0] ;
kYEAR : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "YEAR"       ))}? identifier[T_RESERVED, 0] ;
kLOCAL : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "LOCAL"      ))}? identifier[T_RESERVED, 0] ;
kZONE : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "ZONE"       ))}? identifier[T_RESERVED, 0] ;
kTIME : {!(strcasecmp((const char*)LT(1)->getText(LT(1))->chars, "TIME"       ))}? identifier[T_RESERVED, 0] ;
