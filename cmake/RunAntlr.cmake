# Runs the ANTLR 3 tool on one combined grammar. The C target's templates
# print hundreds of harmless "template error" warnings (attributes it looks
# up but never needs); those lines are dropped so that real warnings and
# errors about the grammar stay visible.
#   -DANTLR=<antlr3> -DGRAMMAR=<file.g> -DLIB=<tokens dir> -DOUTDIR=<dir>
execute_process(
  COMMAND "${ANTLR}" -lib "${LIB}" -o "${OUTDIR}" "${GRAMMAR}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
string(REGEX REPLACE "[^\n]*template error: [^\n]*\n" "" err "${err}")
if(NOT err STREQUAL "")
  message("${err}")
endif()
if(NOT status EQUAL 0 OR err MATCHES "error\\(")
  message(FATAL_ERROR "antlr3 failed on ${GRAMMAR}")
endif()
