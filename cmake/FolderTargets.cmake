# One library per application folder and one test binary per test folder, each of every source in
# its folder, so that a new source file needs no line in any CMakeLists.txt.

# zentavo_folder_sources(<var> [EXCLUDE <file>...]): the folder's .cpp files, sorted, without the
# excluded ones.
function(zentavo_folder_sources var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(arg_EXCLUDE)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
  endif()
  list(SORT sources)
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# zentavo_folder_library(<target> <STATIC|OBJECT> [EXCLUDE <file>...]): the folder's sources as one
# library; the top of the tree is its include path, so headers are named "<folder>/<file>.h". Each
# header and each source of the folder is compiled alone with the library's options
# (cmake/HeaderCheck.cmake).
function(zentavo_folder_library target kind)
  zentavo_folder_sources(sources ${ARGN})
  add_library(${target} ${kind} ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${target} REUSE_FROM application_pch)
  zentavo_check_headers(${target} *.h)
  zentavo_check_sources(${target})
endfunction()
