
@lexer::includes {
#include <stdint.h>
}
