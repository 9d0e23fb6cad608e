
@lexer::members {

#include "lexer_glue.h"

}
