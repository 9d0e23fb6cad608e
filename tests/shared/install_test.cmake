# Installs the build into a fresh prefix; runs the installed tool on a
# block and checks that it loads no shared library but the C library's;
# builds the example program against the prefix as another project would,
# and runs it on a script; then builds and runs a program that links both
# front ends.
#   -DBUILD=<build dir> -DSOURCE=<source dir> -DWORK=<scratch dir>
#   [-DREADELF=<readelf>]
file(REMOVE_RECURSE "${WORK}")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")

# The tool writes its listing to "output" in the working directory.
set(tool "${WORK}/prefix/bin/Vostrel")
file(MAKE_DIRECTORY "${WORK}/run")
execute_process(COMMAND "${tool}" "${SOURCE}/tests/plsql/golden/driver/road.sql"
                WORKING_DIRECTORY "${WORK}/run" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/run/output")
  message(FATAL_ERROR "the installed tool ended with ${status} and wrote no output\n${err}")
endif()
file(READ "${WORK}/run/output" listing)
file(READ "${SOURCE}/tests/plsql/golden/driver/road.out" expected)
if(NOT listing STREQUAL expected)
  message(FATAL_ERROR "the installed tool listed\n${listing}\ninstead of\n${expected}")
endif()
if(READELF)
  run("${READELF}" --dynamic "${tool}")
  if(NOT out MATCHES "Shared library: \\[libc\\.so")
    message(FATAL_ERROR "readelf shows no C library for the installed tool\n${out}")
  endif()
  string(REGEX REPLACE "Shared library: \\[(libc|libm)\\.so\\.[0-9]+\\]" "" others "${out}")
  string(REGEX REPLACE "Shared library: \\[ld-linux[^]]*\\]" "" others "${others}")
  if(others MATCHES "Shared library: \\[[^]]*\\]")
    message(FATAL_ERROR "the installed tool needs ${CMAKE_MATCH_0}; it should carry the runtime and the C++ library in")
  endif()
endif()
run("${CMAKE_COMMAND}" -S "${SOURCE}/examples/sql_tree" -B "${WORK}/build"
    "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
run("${CMAKE_COMMAND}" --build "${WORK}/build")
# A script with a syntax error and two lexical ones: the example ends with
# status 2 and has written no report to standard error.
execute_process(COMMAND "${WORK}/build/sql_tree" "${SOURCE}/examples/sql_tree/script.sql"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${SOURCE}/examples/sql_tree/script.out" expected)
if(NOT status EQUAL 2 OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
  message(FATAL_ERROR "sql_tree ended with ${status}, wrote\n${err}\nto standard error and printed\n${out}\ninstead of\n${expected}")
endif()
# Both front ends, linked into one program through the package's targets.
run("${CMAKE_COMMAND}" -S "${SOURCE}/tests/shared/install_consumer" -B "${WORK}/consumer"
    "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
run("${CMAKE_COMMAND}" --build "${WORK}/consumer")
run("${WORK}/consumer/consumer")
if(NOT out STREQUAL "plsql 0 T_BLOCK_BLOCK\nsql 0 T_SELECT '^'\n")
  message(FATAL_ERROR "the consumer printed\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
