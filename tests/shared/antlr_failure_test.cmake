# The generation step (cmake/RunAntlr.cmake) with a stand-in for antlr3:
# it gives the tool the configured heap, and a failure says what happened.
#   -DSOURCE=<source dir> -DWORK=<scratch dir>
set(stand_in "${SOURCE}/tests/shared/stand_in_antlr.sh")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/G.g" "grammar G;\n")

# mode, expected result (0 or 1), a regex the output must match (CMake
# wraps messages: white space is folded to one blank before matching)
set(cases
  "ok|0|^-- Generated G.g in [0-9]+ s$"
  "out-of-memory|1|antlr3 ran out of memory on [^|]*/G.g after [0-9]+ s: its Java heap \\(VOSTREL_ANTLR_HEAP\\) is 768m, and this grammar needs more\\. Give it more with: cmake -DVOSTREL_ANTLR_HEAP=<size, such as 2g> <build directory>, then build again\\."
  "killed|1|antlr3 was stopped by a signal on [^|]*/G.g after [0-9]+ s: Subprocess killed\\. [^|]*out-of-memory killer[^|]*VOSTREL_ANTLR_HEAP, 768m[^|]*-j1"
  "grammar-error|1|error\\(100\\): G.g:3:1: syntax error.*antlr3 failed on [^|]*/G.g with exit status 1"
  "other|1|antlr3 failed on [^|]*/G.g with exit status 3")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 mode)
  list(GET case 1 expected)
  list(GET case 2 pattern)
  file(REMOVE "${WORK}/java-options")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env STAND_IN=${mode} JDK_JAVA_OPTIONS=-Dmine=1
            "${CMAKE_COMMAND}" -DANTLR=${stand_in} -DGRAMMAR=${WORK}/G.g -DLIB=${WORK}
            -DOUTDIR=${WORK} -DHEAP=768m -P "${SOURCE}/cmake/RunAntlr.cmake"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\n]+" " " said "${out}${err}")
  string(STRIP "${said}" said)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "${mode}: status ${status}, expected ${expected}:\n${said}")
  endif()
  if(NOT said MATCHES "${pattern}")
    message(FATAL_ERROR "${mode}: the step said\n${said}\nexpected a match of\n${pattern}")
  endif()
  # The heap goes first, so that a user's own options can still override it.
  file(READ "${WORK}/java-options" options)
  if(NOT options STREQUAL "-Xmx768m -Dmine=1\n")
    message(FATAL_ERROR "${mode}: the tool was given the Java options '${options}'")
  endif()
endforeach()
