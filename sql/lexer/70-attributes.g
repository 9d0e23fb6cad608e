
TYPE_ATTR          : '%TYPE' ;
ROWTYPE_ATTR       : '%ROWTYPE' ;
NOTFOUND_ATTR      : '%NOTFOUND' ;
FOUND_ATTR         : '%FOUND' ;
ISOPEN_ATTR        : '%ISOPEN' ;
ROWCOUNT_ATTR      : '%ROWCOUNT' ;
BULK_ROWCOUNT_ATTR : '%BULK_ROWCOUNT' ;
CHARSET_ATTR       : '%CHARSET' ;

// A marker the parser never sees.
ZV : '@!' { $channel = 99; } ;
