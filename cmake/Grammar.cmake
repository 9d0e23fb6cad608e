# vostrel_grammar(<Name> FRAGMENTS <files...>)
# Joins the fragments into <Name>.g in the build tree, generates the C
# lexer and parser from it with the pinned vocabulary in tokens/, and
# builds them into the static library <Name>.
function(vostrel_grammar name)
  cmake_parse_arguments(G "" "" "FRAGMENTS" ${ARGN})
  set(gdir "${CMAKE_CURRENT_BINARY_DIR}/grammar")
  set(grammar "${gdir}/${name}.g")
  set(generated "${gdir}/${name}Lexer.c" "${gdir}/${name}Lexer.h"
                "${gdir}/${name}Parser.c" "${gdir}/${name}Parser.h")
  set(vocabulary "${PROJECT_SOURCE_DIR}/tokens/${name}.tokens")
  file(MAKE_DIRECTORY "${gdir}")
  # A list cannot pass through a command line as it is.
  string(REPLACE ";" "|" fragment_arg "${G_FRAGMENTS}")
  add_custom_command(
    OUTPUT "${grammar}"
    COMMAND "${CMAKE_COMMAND}" -DOUTPUT=${grammar} "-DFRAGMENTS=${fragment_arg}"
            -P "${PROJECT_SOURCE_DIR}/cmake/JoinGrammar.cmake"
    DEPENDS ${G_FRAGMENTS} "${PROJECT_SOURCE_DIR}/cmake/JoinGrammar.cmake"
    COMMENT "Joining ${name}.g"
    VERBATIM)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND "${CMAKE_COMMAND}" -DANTLR=${ANTLR3} -DGRAMMAR=${grammar}
            -DLIB=${PROJECT_SOURCE_DIR}/tokens -DOUTDIR=${gdir}
            -P "${PROJECT_SOURCE_DIR}/cmake/RunAntlr.cmake"
    DEPENDS "${grammar}" "${vocabulary}" "${PROJECT_SOURCE_DIR}/cmake/RunAntlr.cmake"
    COMMENT "Generating ${name} lexer and parser"
    VERBATIM)
  add_library(${name} STATIC ${generated})
  target_include_directories(${name} PUBLIC "${gdir}" "${ANTLR3C_INCLUDE_DIR}")
  target_link_libraries(${name} PUBLIC ${ANTLR3C_LIBRARY})
  # The runtime's own default hint is larger than these recognizers need.
  target_compile_definitions(${name} PUBLIC ANTLR3_SIZE_HINT=1025)
  target_compile_options(${name} PRIVATE -w)
endfunction()
