# -DBRINDLE_GTK12=system: the engine against an installed GTK+ 1.2, whose compile flags come
# from its gtk-config (on PATH, or BRINDLE_GTK_CONFIG), else from its gtk+.pc through
# pkg-config. They make gtk12_headers, as the stand-in's headers do otherwise. The engine
# needs no link flags: its calls into GTK resolve in the program that loads it.
find_program(BRINDLE_GTK_CONFIG gtk-config DOC "GTK+ 1.2's gtk-config")
if(BRINDLE_GTK_CONFIG)
  execute_process(COMMAND ${BRINDLE_GTK_CONFIG} --version OUTPUT_VARIABLE version
    RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT version MATCHES "^1\\.2\\.")
    message(FATAL_ERROR "${BRINDLE_GTK_CONFIG} is not GTK+ 1.2's gtk-config (its --version "
      "says \"${version}\"): name GTK+ 1.2's with -DBRINDLE_GTK_CONFIG=PATH")
  endif()
  execute_process(COMMAND ${BRINDLE_GTK_CONFIG} --cflags OUTPUT_VARIABLE cflags
    RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    message(FATAL_ERROR "${BRINDLE_GTK_CONFIG} --cflags failed")
  endif()
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  set(found "${BRINDLE_GTK_CONFIG} ${version}")
else()
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(GTK12 QUIET gtk+)
  endif()
  if(NOT GTK12_FOUND)
    message(FATAL_ERROR "BRINDLE_GTK12=system: found neither GTK+ 1.2's gtk-config on PATH "
      "nor its gtk+.pc for pkg-config. Put the bin folder of the GTK+ 1.2 installation on "
      "PATH (or pass -DBRINDLE_GTK_CONFIG=/path/to/gtk-config), or its lib/pkgconfig on "
      "PKG_CONFIG_PATH; or build against this tree's stand-in: -DBRINDLE_GTK12=standin.")
  endif()
  set(cflags ${GTK12_CFLAGS})
  set(found "gtk+.pc ${GTK12_VERSION}")
endif()
string(JOIN " " shown ${cflags})
message(STATUS "GTK+ 1.2 from ${found}: ${shown}")

# GTK's headers are the system's: their own warnings are not the engine's.
add_library(gtk12_headers INTERFACE)
foreach(flag ${cflags})
  if(flag MATCHES "^-I(.+)")
    target_include_directories(gtk12_headers SYSTEM INTERFACE ${CMAKE_MATCH_1})
  else()
    target_compile_options(gtk12_headers INTERFACE ${flag})
  endif()
endforeach()
