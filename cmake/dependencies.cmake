# Optional libraries: the program builds without each of them and says so once.
find_package(Threads REQUIRED)
# Linear algebra and probability laws for the precision of an adjustment:
# header-only, so that every target we build, Windows included, has them.
if(WIN32 OR EMSCRIPTEN)
  # The cross builds see Debian's Eigen and Boost headers through a folder
  # that holds only them, never the host's whole /usr/include.
  find_path(TAVELO_EIGEN Eigen/Core PATHS /usr/include/eigen3 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_path(TAVELO_BOOST boost/math/distributions/chi_squared.hpp PATHS /usr/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT TAVELO_EIGEN OR NOT TAVELO_BOOST)
    message(FATAL_ERROR "tavelo: the Windows build needs libeigen3-dev and libboost-math-dev")
  endif()
  set(ENTETES ${CMAKE_BINARY_DIR}/entetes)
  file(MAKE_DIRECTORY ${ENTETES})
  file(CREATE_LINK ${TAVELO_EIGEN}/Eigen ${ENTETES}/Eigen SYMBOLIC)
  file(CREATE_LINK ${TAVELO_BOOST}/boost ${ENTETES}/boost SYMBOLIC)
  add_library(Eigen3::Eigen INTERFACE IMPORTED)
  set_target_properties(Eigen3::Eigen PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ENTETES})
  add_library(Boost::headers INTERFACE IMPORTED)
  set_target_properties(Boost::headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ENTETES})
else()
  find_package(Eigen3 3.3 REQUIRED NO_MODULE)
  find_package(Boost 1.71 REQUIRED)
endif()

if(EMSCRIPTEN)
  include(${CMAKE_SOURCE_DIR}/cmake/web_dependances.cmake)
  return()
endif()
if(WIN32)
  # Windows: the window, the picture and the console are the system's own
  # (Win32, GDI, WIC); the programs are linked statically, so that nothing but
  # the .exe is needed. Numbers go through mingw-w64's own stdio, which prints
  # and reads them as the C library of every other system does.
  message(STATUS "tavelo: Windows build: window with Win32, picture with GDI, PNG with WIC")
  function(tavelo_link_dependencies target)
    target_compile_definitions(${target} PUBLIC __USE_MINGW_ANSI_STDIO=1 WIN32_LEAN_AND_MEAN
                                                NOMINMAX _WIN32_WINNT=0x0601)
    target_link_libraries(${target} PUBLIC Threads::Threads Eigen3::Eigen Boost::headers
                                           windowscodecs ole32 uuid gdi32 user32)
    target_link_options(${target} INTERFACE -static)
  endfunction()
  return()
endif()
find_package(X11)
find_package(PkgConfig)
option(TAVELO_LIBEDIT "Line editing, history and completion with libedit at a terminal" ON)
if(PkgConfig_FOUND)
  pkg_check_modules(CAIRO IMPORTED_TARGET cairo)
  pkg_check_modules(FONTCONFIG IMPORTED_TARGET fontconfig)  # comes with Cairo's headers
  if(TAVELO_LIBEDIT)
    pkg_check_modules(LIBEDIT IMPORTED_TARGET libedit)
  endif()
endif()

# The window shows the picture that Cairo keeps, so it needs both.
if(CAIRO_FOUND)
  message(STATUS "tavelo: picture and ECRIREDESSIN with Cairo")
else()
  message(STATUS "tavelo: no Cairo (libcairo2-dev): no plot window, ECRIREDESSIN cannot save the picture")
endif()
if(X11_FOUND AND CAIRO_FOUND)
  message(STATUS "tavelo: plot window with Xlib")
  include(CheckSymbolExists)
  set(CMAKE_REQUIRED_INCLUDES ${X11_INCLUDE_DIR})
  set(CMAKE_REQUIRED_LIBRARIES ${X11_LIBRARIES})
  check_symbol_exists(XSetIOErrorExitHandler X11/Xlib.h TAVELO_HAVE_IO_EXIT_HANDLER)
  unset(CMAKE_REQUIRED_INCLUDES)
  unset(CMAKE_REQUIRED_LIBRARIES)
elseif(NOT X11_FOUND)
  message(STATUS "tavelo: no Xlib (libx11-dev): no plot window")
endif()
set(TAVELO_AVEC_LIBEDIT OFF)
if(TAVELO_LIBEDIT AND LIBEDIT_FOUND)
  set(TAVELO_AVEC_LIBEDIT ON)
endif()
if(TAVELO_AVEC_LIBEDIT)
  message(STATUS "tavelo: console lines read with libedit at a terminal (editing, history, completion); plain read otherwise")
elseif(TAVELO_LIBEDIT)
  message(STATUS "tavelo: no libedit (libedit-dev): console lines read plainly")
else()
  message(STATUS "tavelo: libedit not used (TAVELO_LIBEDIT=OFF): console lines read plainly")
endif()

# What every unit of the program needs; the window, the picture's renderer and
# the line editor are modules of their own, loaded with dlopen.
function(tavelo_link_dependencies target)
  target_link_libraries(${target} PUBLIC Threads::Threads Eigen3::Eigen Boost::headers
                                         ${CMAKE_DL_LIBS})
endfunction()

# tavelo-x11.so's code: the window with Xlib (when there is Xlib), the names
# and the PNG with Cairo.
function(tavelo_link_x11 target)
  target_link_libraries(${target} PUBLIC Threads::Threads)
  if(X11_FOUND)
    target_compile_definitions(${target} PUBLIC TAVELO_X11=1)
    target_include_directories(${target} PUBLIC ${X11_INCLUDE_DIR})
    target_link_libraries(${target} PUBLIC ${X11_LIBRARIES})
    if(TAVELO_HAVE_IO_EXIT_HANDLER)
      target_compile_definitions(${target} PUBLIC TAVELO_X11_EXIT_HANDLER=1)
    endif()
  endif()
  target_compile_definitions(${target} PUBLIC TAVELO_CAIRO=1)
  target_link_libraries(${target} PUBLIC PkgConfig::CAIRO)
  if(FONTCONFIG_FOUND)
    target_compile_definitions(${target} PUBLIC TAVELO_FONTCONFIG=1)
    target_link_libraries(${target} PUBLIC PkgConfig::FONTCONFIG)
  endif()
endfunction()

# tavelo-libedit.so's code.
function(tavelo_link_libedit target)
  target_link_libraries(${target} PUBLIC PkgConfig::LIBEDIT)
endfunction()
