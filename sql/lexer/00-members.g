
@lexer::includes {
#include "vostrel_recognizer.h"
}

@lexer::members {

#include "lexer_glue.h"

}
