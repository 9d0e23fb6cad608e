# The generation step (cmake/RunAntlr.cmake) with a stand-in for antlr3:
# it gives the tool the configured heap, and a failure says what happened.
#   -DSOURCE=<source dir> -DWORK=<scratch dir>
set(stand_in "${SOURCE}/tests/shared/stand_in_antlr.sh")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/G.g" "grammar G;\n")

# mode, the user's JDK_JAVA_OPTIONS, another variable of the JVM's or "-",
# expected result (0 or 1), a regex the output must match (CMake wraps
# messages: white space is folded to one blank before matching). The mode
# "missing" runs no tool at all. A row's files stay for the next, so "nothing"
# after "ok" shows that files of an earlier run do not count.
set(cases
  "ok|-Dmine=1|-|0|^-- Generated G.g in [0-9]+ s$"
  "nothing|-Dmine=1|-|1|antlr3 exited with status 0 on [^|]*/G.g after [0-9]+ s but did not write GLexer.c, GLexer.h, GParser.c, GParser.h, G.tokens in [^|]*$"
  "lexer-only|-Dmine=1|-|1|antlr3 exited with status 0 on [^|]*/G.g after [0-9]+ s but did not write GParser.c, GParser.h, G.tokens in "
  "out-of-memory|-Dmine=1|-|1|antlr3 ran out of memory on [^|]*/G.g after [0-9]+ s: its Java heap \\(VOSTREL_ANTLR_HEAP\\) is 768m, and this grammar needs more\\. Give it more with: cmake -DVOSTREL_ANTLR_HEAP=<size, such as 2g> <build directory>, then build again\\."
  "out-of-memory|-Dmine=1 -Xmx64m -Xmx8m|-|1|antlr3 ran out of memory on [^|]*/G.g after [0-9]+ s: its Java heap is 8m, set by -Xmx8m in JDK_JAVA_OPTIONS, which wins over VOSTREL_ANTLR_HEAP \\(768m\\), and this grammar needs more\\. Remove that option or raise it there, then build again\\.$"
  "out-of-memory|-Dmine=1 -Xmx8m|_JAVA_OPTIONS=-XX:MaxHeapSize=16m|1|its Java heap is 16m, set by -XX:MaxHeapSize=16m in _JAVA_OPTIONS, which wins over VOSTREL_ANTLR_HEAP \\(768m\\)"
  "out-of-memory|-Dmine=1|JAVA_TOOL_OPTIONS=-Xmx8m|1|its Java heap \\(VOSTREL_ANTLR_HEAP\\) is 768m, and this grammar needs more\\. Give it more with: cmake -DVOSTREL_ANTLR_HEAP="
  "gc-overhead|-Dmine=1|-|1|antlr3 ran out of memory on [^|]*/G.g after [0-9]+ s: its Java heap \\(VOSTREL_ANTLR_HEAP\\) is 768m, and this grammar needs more\\."
  "out-of-metaspace|-Dmine=1|JAVA_TOOL_OPTIONS=-XX:MaxMetaspaceSize=5m|1|antlr3 ran out of memory on [^|]*/G.g after [0-9]+ s, but not of its Java heap, so a larger heap would not help: java\\.lang\\.OutOfMemoryError: Metaspace\\. That limit is set by a JVM option \\(such as -XX:MaxMetaspaceSize[^|]*$"
  "out-of-memory-unsaid|-Dmine=1|-|1|antlr3 ran out of memory on [^|]*/G.g after [0-9]+ s, and the JVM did not say of which kind \\(its lines are above\\)\\. If of its Java heap: its Java heap \\(VOSTREL_ANTLR_HEAP\\) is 768m, and this grammar needs more\\. Give it more with: [^|]* If of another kind, such as Metaspace, a larger heap would not help\\. That limit is set by a JVM option [^|]*$"
  "killed|-Dmine=1|-|1|antlr3 was stopped by a signal on [^|]*/G.g after [0-9]+ s: Subprocess killed\\. [^|]*out-of-memory killer[^|]*VOSTREL_ANTLR_HEAP, 768m[^|]*-j1"
  "killed|-Dmine=1 -Xmx2g|-|1|out-of-memory killer: the tool needs up to about its Java heap \\(2g, set by -Xmx2g in JDK_JAVA_OPTIONS\\) and a few hundred MB more"
  "terminated|-Dmine=1|-|1|antlr3 was stopped by a signal on [^|]*/G.g after [0-9]+ s: Subprocess terminated \\(SIGTERM\\)\\.$"
  "segfault|-Dmine=1|-|1|antlr3 was stopped by a signal on [^|]*/G.g after [0-9]+ s: Segmentation fault \\(SIGSEGV\\)\\.$"
  "jvm-terminated|-Dmine=1|-|1|antlr3 failed on [^|]*/G.g with exit status 143 \\(which the JVM gives when sent SIGTERM\\)$"
  "grammar-error|-Dmine=1|-|1|error\\(100\\): G.g:3:1: syntax error.*antlr3 failed on [^|]*/G.g with exit status 1$"
  "error-exit-0|-Dmine=1|-|1|error\\(10\\): internal error: G.g:3:1[^|]*antlr3 reported errors in [^|]*/G.g \\(its error lines are above\\), though it exited with status 0$"
  "other|-Dmine=1|-|1|antlr3 failed on [^|]*/G.g with exit status 3$"
  "missing|-Dmine=1|-|1|antlr3 \\([^|]*/no-antlr3\\) could not be run on [^|]*/G.g: [^|]")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 mode)
  list(GET case 1 user)
  list(GET case 2 other)
  list(GET case 3 expected)
  list(GET case 4 pattern)
  if(other STREQUAL "-")
    set(other "")
  endif()
  set(label "${mode}, JDK_JAVA_OPTIONS=${user} ${other}")
  set(tool "${stand_in}")
  if(mode STREQUAL "missing")
    set(tool "${WORK}/no-antlr3")
  endif()
  file(REMOVE "${WORK}/java-options")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=_JAVA_OPTIONS --unset=JAVA_TOOL_OPTIONS
            STAND_IN=${mode} "JDK_JAVA_OPTIONS=${user}" ${other}
            "${CMAKE_COMMAND}" -DANTLR=${tool} -DGRAMMAR=${WORK}/G.g -DLIB=${WORK}
            -DOUTDIR=${WORK} -DHEAP=768m -P "${SOURCE}/cmake/RunAntlr.cmake"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\n]+" " " said "${out}${err}")
  string(STRIP "${said}" said)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "${label}: status ${status}, expected ${expected}:\n${said}")
  endif()
  if(NOT said MATCHES "${pattern}")
    message(FATAL_ERROR "${label}: the step said\n${said}\nexpected a match of\n${pattern}")
  endif()
  if(mode STREQUAL "missing")
    continue()
  endif()
  # The heap goes first, so that a user's own options can still override it.
  file(READ "${WORK}/java-options" options)
  if(NOT options STREQUAL "-Xmx768m ${user}\n")
    message(FATAL_ERROR "${label}: the tool was given the Java options '${options}'")
  endif()
endforeach()
