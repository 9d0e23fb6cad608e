# Runs the ANTLR 3 tool on one combined grammar. The C target's templates
# print hundreds of harmless "template error" warnings (attributes it looks
# up but never needs); those lines are dropped so that real warnings and
# errors about the grammar stay visible.
#   -DANTLR=<antlr3> -DGRAMMAR=<file.g> -DLIB=<tokens dir> -DOUTDIR=<dir>
#   -DHEAP=<the Java heap it is given, as -Xmx takes it>
# The tool is run next to the grammar with its bare file name, since the
# recognizers report the name they were generated from.
get_filename_component(gdir "${GRAMMAR}" DIRECTORY)
get_filename_component(gname "${GRAMMAR}" NAME)

# The JVM would size its heap by the machine (a quarter of its memory): too
# little on a small machine, far more than needed on a big one. The java
# launcher takes the heap from JDK_JAVA_OPTIONS, ahead of the user's own.
set(ENV{JDK_JAVA_OPTIONS} "-Xmx${HEAP} $ENV{JDK_JAVA_OPTIONS}")
string(TIMESTAMP started "%s")
execute_process(
  COMMAND "${ANTLR}" -lib "${LIB}" -o "${OUTDIR}" "${gname}"
  WORKING_DIRECTORY "${gdir}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
string(TIMESTAMP stopped "%s")
math(EXPR seconds "${stopped} - ${started}")

string(REGEX REPLACE "[^\n]*template error: [^\n]*\n" "" err "${err}")
# The launcher's and the JVM's notes that they took options from the
# environment.
string(REGEX REPLACE "(NOTE: )?Picked up (JDK_JAVA_OPTIONS|JAVA_TOOL_OPTIONS|_JAVA_OPTIONS): [^\n]*\n" "" err "${err}")
if(NOT err STREQUAL "")
  message("${err}")
endif()

set(more "Give it more with: cmake -DVOSTREL_ANTLR_HEAP=<size, such as 2g> <build directory>, then build again.")
if(err MATCHES "OutOfMemoryError")
  message(FATAL_ERROR "antlr3 ran out of memory on ${GRAMMAR} after ${seconds} s: its Java heap "
          "(VOSTREL_ANTLR_HEAP) is ${HEAP}, and this grammar needs more. ${more}")
elseif(NOT status MATCHES "^[0-9]+$")
  # A signal: execute_process names it ("Subprocess killed" for SIGKILL).
  message(FATAL_ERROR "antlr3 was stopped by a signal on ${GRAMMAR} after ${seconds} s: ${status}. "
          "A process killed outright has most often been ended by the system's out-of-memory killer: "
          "the tool needs up to about its Java heap (VOSTREL_ANTLR_HEAP, ${HEAP}) and a few hundred MB "
          "more. Build with fewer parallel jobs (cmake --build <build directory> -j1), or with less "
          "else running.")
elseif(NOT status EQUAL 0 OR err MATCHES "error\\(")
  message(FATAL_ERROR "antlr3 failed on ${GRAMMAR} with exit status ${status}")
endif()
message(STATUS "Generated ${gname} in ${seconds} s")
