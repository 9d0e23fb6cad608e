# vostrel_front_end(<Name>
#   HEAD <files...>         grammar header and parser actions (the shared
#                           constructor steps of recognizer/ follow them)
#   LEXER_HEAD <files...>   lexer actions, which must precede every rule
#   PARSER <dirs...>        parser rule folders, in the grammar's order
#   LEXER <dir>             lexer rule folder
#   [REQUIRE <file>]        rules the grammar must define
#   [SLOW <text>])          said when the generation starts, if it is long
# Joins the fragments into <Name>.g in the build tree: the header, the
# parser rules folder by folder, then the lexer rules, the vocabulary's
# literal words first since a lexer's order breaks ties between tokens.
# Within a folder, grammar fragments (.g) and word tables (.words) go in
# file-name order. Generates the C lexer and parser from it with the pinned
# vocabulary tokens/<Name>.tokens and builds them into the static library
# <Name>, installed with its two headers.
function(vostrel_front_end name)
  cmake_parse_arguments(G "" "LEXER;REQUIRE;SLOW" "HEAD;LEXER_HEAD;PARSER" ${ARGN})
  set(frame "${PROJECT_SOURCE_DIR}/recognizer/parser_frame.g")
  set(fragments ${G_HEAD} ${frame} ${G_LEXER_HEAD})
  foreach(dir ${G_PARSER} ${G_LEXER})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.g ${dir}/*.words)
    list(SORT found)
    list(REMOVE_ITEM found ${G_HEAD} ${G_LEXER_HEAD})
    if(dir STREQUAL G_LEXER)
      list(APPEND fragments @literals)
    endif()
    list(APPEND fragments ${found})
  endforeach()
  set(inputs ${fragments})
  list(REMOVE_ITEM inputs @literals)
  set(require_args "")
  if(G_REQUIRE)
    set(require_args --require ${G_REQUIRE})
    list(APPEND inputs ${G_REQUIRE})
  endif()

  set(slow "")
  if(G_SLOW)
    set(slow " (${G_SLOW})")
  endif()
  set(gdir "${CMAKE_CURRENT_BINARY_DIR}/grammar")
  set(grammar "${gdir}/${name}.g")
  set(generated "${gdir}/${name}Lexer.c" "${gdir}/${name}Lexer.h"
                "${gdir}/${name}Parser.c" "${gdir}/${name}Parser.h")
  set(vocabulary "${PROJECT_SOURCE_DIR}/tokens/${name}.tokens")
  file(MAKE_DIRECTORY "${gdir}")
  add_custom_command(
    OUTPUT "${grammar}"
    COMMAND vostrel_join --output ${grammar} --vocabulary ${vocabulary} ${require_args} ${fragments}
    DEPENDS vostrel_join ${inputs} "${frame}" "${vocabulary}"
    COMMENT "Joining ${name}.g"
    VERBATIM)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND "${CMAKE_COMMAND}" -DANTLR=${ANTLR3} -DGRAMMAR=${grammar}
            -DLIB=${PROJECT_SOURCE_DIR}/tokens -DOUTDIR=${gdir} -DHEAP=${VOSTREL_ANTLR_HEAP}
            -P "${PROJECT_SOURCE_DIR}/cmake/RunAntlr.cmake"
    DEPENDS "${grammar}" "${vocabulary}" "${PROJECT_SOURCE_DIR}/cmake/RunAntlr.cmake"
    COMMENT "Generating ${name} lexer and parser${slow}"
    VERBATIM)
  add_library(${name} STATIC ${generated})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${gdir}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/vostrel>)
  target_link_libraries(${name} PUBLIC vostrel_recognizer)
  target_compile_options(${name} PRIVATE -w)
  install(TARGETS ${name} EXPORT VostrelTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES "${gdir}/${name}Lexer.h" "${gdir}/${name}Parser.h"
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vostrel)
endfunction()
