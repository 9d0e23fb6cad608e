
QUOTE : '\'' ;

fragment DOUBLEQUOTED_STRING : '"' ( ~'"' )* '"' ;
