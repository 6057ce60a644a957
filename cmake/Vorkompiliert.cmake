# The headers nearly every file includes (`Vorkompiliert.h`) are compiled once for each kind of
# library: what a kind's files may see is told by what its libraries reach (Qt's modules, the
# records, GoogleTest for the tests), and every library and program of that kind reuses the one
# compiled header. `tavo_vorkompilieren()` after every target is declared. `-Winvalid-pch` makes
# a header that a file cannot use a warning, so a kind that lumps unlike compile lines together
# shows in the build instead of silently compiling everything from scratch.

# The libraries whose reach decides a kind, in the order the kind's name lists them.
set(tavo_vorkompiliert_merkmale Qt6::Gui Qt6::Widgets Qt6::PrintSupport tavo_model GTest::gtest)

function(tavo_art_von ziel ergebnis)
  tavo_erreichte(${ziel} erreicht)
  set(art vorkompiliert)
  foreach(merkmal IN LISTS tavo_vorkompiliert_merkmale)
    if(merkmal IN_LIST erreicht)
      string(REGEX REPLACE "^.*:|^tavo_" "" kurz ${merkmal})
      string(TOLOWER "${art}_${kurz}" art)
    endif()
  endforeach()
  set(${ergebnis} tavo_${art} PARENT_SCOPE)
  set(${ergebnis}_links "${erreicht}" PARENT_SCOPE)
endfunction()

# One small library of a kind holds its compiled header; it links what its kind reaches.
function(tavo_vorkompiliertes_fuer art links)
  add_library(${art} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Vorkompiliert.cpp)
  set_target_properties(${art} PROPERTIES AUTOMOC OFF)
  set(vorlage Qt6::Core)
  foreach(merkmal IN LISTS tavo_vorkompiliert_merkmale)
    if(merkmal IN_LIST links)
      list(APPEND vorlage ${merkmal})
    endif()
  endforeach()
  target_link_libraries(${art} PRIVATE ${vorlage})
  set(kopf ${PROJECT_SOURCE_DIR}/cmake/Vorkompiliert.h)
  if(GTest::gtest IN_LIST links)
    list(APPEND kopf <gtest/gtest.h>)
  endif()
  target_precompile_headers(${art} PRIVATE ${kopf})
endfunction()

function(tavo_ziele_unter ordner ergebnis)
  get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(unter IN LISTS unterordner)
    tavo_ziele_unter(${unter} weitere)
    list(APPEND ziele ${weitere})
  endforeach()
  set(${ergebnis} ${ziele} PARENT_SCOPE)
endfunction()

function(tavo_vorkompilieren)
  tavo_ziele_unter(${PROJECT_SOURCE_DIR} ziele)
  foreach(ziel IN LISTS ziele)
    get_target_property(typ ${ziel} TYPE)
    if(NOT typ MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    tavo_art_von(${ziel} art)
    if(NOT TARGET ${art})
      tavo_vorkompiliertes_fuer(${art} "${art_links}")
    endif()
    target_compile_options(${ziel} PRIVATE -Winvalid-pch)
    target_precompile_headers(${ziel} REUSE_FROM ${art})
  endforeach()
endfunction()
