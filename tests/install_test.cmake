# Installs the build into a fresh prefix, builds the example program
# against it as another project would, and runs it on a statement; then
# builds and runs a program that links both front ends.
#   -DBUILD=<build dir> -DSOURCE=<source dir> -DWORK=<scratch dir>
file(REMOVE_RECURSE "${WORK}")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
run("${CMAKE_COMMAND}" -S "${SOURCE}/examples/sql_tree" -B "${WORK}/build"
    "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
run("${CMAKE_COMMAND}" --build "${WORK}/build")
run("${WORK}/build/sql_tree" "${SOURCE}/examples/sql_tree/delete.sql")
file(READ "${SOURCE}/examples/sql_tree/delete.out" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "sql_tree printed\n${out}\ninstead of\n${expected}")
endif()
# Both front ends, linked into one program through the package's targets.
run("${CMAKE_COMMAND}" -S "${SOURCE}/tests/install_consumer" -B "${WORK}/consumer"
    "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
run("${CMAKE_COMMAND}" --build "${WORK}/consumer")
run("${WORK}/consumer/consumer")
if(NOT out STREQUAL "plsql 0 T_BLOCK_BLOCK\nsql 0 T_SELECT '^'\n")
  message(FATAL_ERROR "the consumer printed\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
