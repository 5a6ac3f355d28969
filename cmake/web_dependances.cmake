# The web build (emscripten): the engine as for the other platforms; the picture's PNG is
# written with stb_image_write (Debian's libstb-dev, a header), the names drawn by the
# browser's canvas. TAVELO_WEB_FILS builds with threads (shared memory, for the page
# served with cross-origin isolation); without it, one thread (node, and the page elsewhere).
option(TAVELO_WEB_FILS "Web build with threads (-pthread)" OFF)
find_path(TAVELO_STB stb/stb_image_write.h PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TAVELO_STB)
  message(FATAL_ERROR "tavelo: the web build needs libstb-dev (stb_image_write.h)")
endif()
file(CREATE_LINK ${TAVELO_STB}/stb ${ENTETES}/stb SYMBOLIC)
if(TAVELO_WEB_FILS)
  message(STATUS "tavelo: web build with threads: the page with cross-origin isolation")
else()
  message(STATUS "tavelo: web build in one thread: node, and the page without cross-origin isolation")
endif()
function(tavelo_link_dependencies target)
  target_link_libraries(${target} PUBLIC Eigen3::Eigen Boost::headers)
  # What emscripten's C++ library lacks, for every unit (web/compat.h).
  target_compile_options(${target} PUBLIC "SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat.h")
  if(TAVELO_WEB_FILS)
    target_compile_options(${target} PUBLIC -pthread)
    target_link_options(${target} INTERFACE -pthread)
  endif()
endfunction()
