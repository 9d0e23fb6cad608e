# Runs the example host examples/sql_tree on a script and compares what it
# prints with the expected file; both scripts hold errors, so the status is
# 2 and nothing goes to standard error.
#   -DPROGRAM=<sql_tree> -DSCRIPT=<file.sql> -DEXPECTED=<file.out>
execute_process(COMMAND "${PROGRAM}" "${SCRIPT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 2 OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
  message(FATAL_ERROR "sql_tree ended with ${status}, wrote\n${err}\nto standard error and printed\n${out}\ninstead of\n${expected}")
endif()
