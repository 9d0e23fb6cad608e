# Joins grammar fragments, in the order given, into one combined grammar.
# Rewrites the output only when its content changed, so an unchanged
# grammar does not trigger a regeneration.
#   -DOUTPUT=<file> -DFRAGMENTS=<a.g|b.g|...>
string(REPLACE "|" ";" FRAGMENTS "${FRAGMENTS}")
set(text "")
foreach(fragment IN LISTS FRAGMENTS)
  file(READ "${fragment}" part)
  string(APPEND text "${part}\n")
endforeach()
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
