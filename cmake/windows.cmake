# The Windows executables' resources: an icon drawn by tools/windows/icone.py,
# the version information and a manifest (supported Windows versions, DPI
# awareness, no elevation), one resource script per edition.
enable_language(RC)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(TAVELO_ICONE ${CMAKE_BINARY_DIR}/tavelo.ico)
add_custom_command(OUTPUT ${TAVELO_ICONE}
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/windows/icone.py ${TAVELO_ICONE}
                   DEPENDS ${CMAKE_SOURCE_DIR}/tools/windows/icone.py
                   COMMENT "tavelo: drawing the icon")
add_custom_target(tavelo_icone DEPENDS ${TAVELO_ICONE})

function(tavelo_ressources NOM DESCRIPTION)
  set(ICONE ${TAVELO_ICONE})
  set(MANIFESTE ${CMAKE_BINARY_DIR}/${NOM}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/tavelo.manifest ${MANIFESTE} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/tavelo.rc.in ${CMAKE_BINARY_DIR}/${NOM}.rc @ONLY)
  target_sources(${NOM} PRIVATE ${CMAKE_BINARY_DIR}/${NOM}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/${NOM}.rc PROPERTIES
                              OBJECT_DEPENDS "${TAVELO_ICONE};${MANIFESTE}")
  add_dependencies(${NOM} tavelo_icone)
endfunction()

tavelo_ressources(tavelo "tavelo, calculs topographiques")
tavelo_ressources(tavelo-ancien "tavelo-ancien, edition anterieure de tavelo")
