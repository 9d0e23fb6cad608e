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
get_filename_component(name "${GRAMMAR}" NAME_WE)

# The JVM would size its heap by the machine (a quarter of its memory): too
# little on a small machine, far more than needed on a big one. The java
# launcher takes the heap from JDK_JAVA_OPTIONS, ahead of the user's own.
# Of several heap sizes the last wins: a user's own in JDK_JAVA_OPTIONS, or
# one in _JAVA_OPTIONS, which the JVM reads after the command line, beats
# ours; one in JAVA_TOOL_OPTIONS, read before it, does not.
set(heap "${HEAP}")
set(heap_set_by "")
foreach(variable JDK_JAVA_OPTIONS _JAVA_OPTIONS)
  string(REGEX MATCHALL "(^|[ \t\n])-(Xmx|XX:MaxHeapSize=)[^ \t\n]*" found "$ENV{${variable}}")
  if(found)
    list(GET found -1 option)
    string(STRIP "${option}" option)
    string(REGEX REPLACE "^-(Xmx|XX:MaxHeapSize=)" "" heap "${option}")
    set(heap_set_by "${option} in ${variable}")
  endif()
endforeach()
set(ENV{JDK_JAVA_OPTIONS} "-Xmx${HEAP} $ENV{JDK_JAVA_OPTIONS}")

# What an earlier run left goes first, so that the check after the run sees
# only what this one wrote.
set(expected ${name}Lexer.c ${name}Lexer.h ${name}Parser.c ${name}Parser.h ${name}.tokens)
foreach(file ${expected})
  file(REMOVE "${OUTDIR}/${file}")
endforeach()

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

if(heap_set_by STREQUAL "")
  set(heap_is "its Java heap (VOSTREL_ANTLR_HEAP) is ${HEAP}")
  set(heap_of_tool "its Java heap (VOSTREL_ANTLR_HEAP, ${HEAP})")
else()
  set(heap_is "its Java heap is ${heap}, set by ${heap_set_by}, which wins over VOSTREL_ANTLR_HEAP (${HEAP})")
  set(heap_of_tool "its Java heap (${heap}, set by ${heap_set_by})")
endif()

# execute_process names a signal in words (kwsys' names); the signal's own
# name goes beside them.
set(signals "Subprocess killed=SIGKILL" "Subprocess terminated=SIGTERM" "Segmentation fault=SIGSEGV"
            "Subprocess aborted=SIGABRT" "User interrupt=SIGINT" "Bus error=SIGBUS"
            "Illegal instruction=SIGILL" "Floating-point exception=SIGFPE")
set(signal "")
foreach(pair ${signals})
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 words)
  if(status STREQUAL words)
    list(GET pair 1 signal)
    set(signal "${status} (${signal})")
  endif()
endforeach()
if(status MATCHES "^(SIG[A-Z0-9]+|Signal [0-9]+)$")
  set(signal "${status}")
endif()

# A full heap is "Java heap space", or "GC overhead limit exceeded" when
# collecting took nearly all the time; other kinds (Metaspace, native
# threads, ...) have limits of their own, which a larger heap does not raise.
# A JVM that runs out while reporting it may not say which kind it was.
if(heap_set_by STREQUAL "")
  set(more_heap "Give it more with: cmake -DVOSTREL_ANTLR_HEAP=<size, such as 2g> <build directory>, then build again.")
else()
  set(more_heap "Remove that option or raise it there, then build again.")
endif()
string(CONCAT not_heap "That limit is set by a JVM option (such as -XX:MaxMetaspaceSize in JAVA_TOOL_OPTIONS, "
       "JDK_JAVA_OPTIONS or _JAVA_OPTIONS) or by the system's limits on the process.")
string(REGEX MATCH "java\\.lang\\.OutOfMemoryError: [^\n]*" out_of_memory "${err}")
if(out_of_memory MATCHES ": (Java heap space|GC overhead limit exceeded)")
  message(FATAL_ERROR "antlr3 ran out of memory on ${GRAMMAR} after ${seconds} s: ${heap_is}, "
          "and this grammar needs more. ${more_heap}")
elseif(NOT out_of_memory STREQUAL "")
  message(FATAL_ERROR "antlr3 ran out of memory on ${GRAMMAR} after ${seconds} s, but not of its Java heap, "
          "so a larger heap would not help: ${out_of_memory}. ${not_heap}")
elseif(err MATCHES "OutOfMemoryError")
  message(FATAL_ERROR "antlr3 ran out of memory on ${GRAMMAR} after ${seconds} s, and the JVM did not say of "
          "which kind (its lines are above). If of its Java heap: ${heap_is}, and this grammar needs more. "
          "${more_heap} If of another kind, such as Metaspace, a larger heap would not help. ${not_heap}")
elseif(status STREQUAL "Subprocess killed")
  # SIGKILL, which the out-of-memory killer sends.
  message(FATAL_ERROR "antlr3 was stopped by a signal on ${GRAMMAR} after ${seconds} s: ${status}. "
          "A process killed outright has most often been ended by the system's out-of-memory killer: "
          "the tool needs up to about ${heap_of_tool} and a few hundred MB "
          "more. Build with fewer parallel jobs (cmake --build <build directory> -j1), or with less "
          "else running.")
elseif(NOT signal STREQUAL "")
  message(FATAL_ERROR "antlr3 was stopped by a signal on ${GRAMMAR} after ${seconds} s: ${signal}.")
elseif(NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "antlr3 (${ANTLR}) could not be run on ${GRAMMAR}: ${status}")
elseif(NOT status EQUAL 0)
  # The JVM ends with 128 + the signal's number when sent one of these.
  set(jvm_signal "")
  if(status EQUAL 129)
    set(jvm_signal " (which the JVM gives when sent SIGHUP)")
  elseif(status EQUAL 130)
    set(jvm_signal " (which the JVM gives when sent SIGINT)")
  elseif(status EQUAL 143)
    set(jvm_signal " (which the JVM gives when sent SIGTERM)")
  endif()
  message(FATAL_ERROR "antlr3 failed on ${GRAMMAR} with exit status ${status}${jvm_signal}")
elseif(err MATCHES "error\\(")
  message(FATAL_ERROR "antlr3 reported errors in ${GRAMMAR} (its error lines are above), "
          "though it exited with status 0")
endif()
set(missing "")
foreach(file ${expected})
  if(NOT EXISTS "${OUTDIR}/${file}")
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  string(REPLACE ";" ", " missing "${missing}")
  message(FATAL_ERROR "antlr3 exited with status 0 on ${GRAMMAR} after ${seconds} s but did not "
          "write ${missing} in ${OUTDIR}")
endif()
message(STATUS "Generated ${gname} in ${seconds} s")
