# Runs the ANTLR 3 tool on one combined grammar. The C target's templates
# print hundreds of harmless "template error" warnings (attributes it looks
# up but never needs); those lines are dropped so that real warnings and
# errors about the grammar stay visible.
#   -DANTLR=<antlr3> -DGRAMMAR=<file.g> -DLIB=<tokens dir> -DOUTDIR=<dir>
# The tool is run next to the grammar with its bare file name, since the
# recognizers report the name they were generated from.
get_filename_component(gdir "${GRAMMAR}" DIRECTORY)
get_filename_component(gname "${GRAMMAR}" NAME)
execute_process(
  COMMAND "${ANTLR}" -lib "${LIB}" -o "${OUTDIR}" "${gname}"
  WORKING_DIRECTORY "${gdir}"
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
