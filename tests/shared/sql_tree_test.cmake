# Runs the example host examples/sql_tree on a script and compares what it
# prints with the expected file; the scripts hold errors, so the status is
# 2 and nothing goes to standard error.
#   -DPROGRAM=<sql_tree> -DSCRIPT=<file.sql> -DEXPECTED=<file.out>
# Without a script, the inputs it must refuse: status 1, one message on
# standard error and nothing printed.
#   -DPROGRAM=<sql_tree> -DWORK=<scratch dir>
if(DEFINED SCRIPT)
  execute_process(COMMAND "${PROGRAM}" "${SCRIPT}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ "${EXPECTED}" expected)
  if(NOT status EQUAL 2 OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
    message(FATAL_ERROR "sql_tree ended with ${status}, wrote\n${err}\nto standard error and printed\n${out}\ninstead of\n${expected}")
  endif()
  return()
endif()

# The runtime holds an input's size in 32 bits: these would be read cut
# short, to nothing and to the first statement. Sparse files take no room.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(size 4294967296 4294967313)
  file(WRITE "${WORK}/${size}.sql" "SELECT A FROM T;\n")
  execute_process(COMMAND truncate -s ${size} "${WORK}/${size}.sql" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot make a sparse file of ${size} bytes: ${status}")
  endif()
endforeach()

# argument ("-" for none) | message
set(cases
  "-|usage: sql_tree <file>"
  "${WORK}/missing.sql|Unable to open file ${WORK}/missing.sql"
  "${WORK}|Unable to open file ${WORK}"
  "${WORK}/4294967296.sql|Unable to read file ${WORK}/4294967296.sql: it is larger than 4294967295 bytes"
  "${WORK}/4294967313.sql|Unable to read file ${WORK}/4294967313.sql: it is larger than 4294967295 bytes")
set(failed "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 argument)
  list(GET case 1 message)
  if(argument STREQUAL "-")
    set(argument "")
  endif()
  execute_process(COMMAND "${PROGRAM}" ${argument}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err STREQUAL "${message}\n" OR NOT out STREQUAL "")
    string(APPEND failed "sql_tree ${argument} ended with ${status}, wrote\n${err}to standard error and printed\n${out}\n"
           "instead of status 1 and\n${message}\n\n")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(NOT failed STREQUAL "")
  message(FATAL_ERROR "${failed}")
endif()
