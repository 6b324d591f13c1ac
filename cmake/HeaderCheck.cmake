# Every header and every source of the programs compiles on its own. A target compiles its sources
# as one batch, where a header that misses an include gets it from the sources before it, and a
# source may use what an earlier source of the batch declares; the target header_check compiles
# each header alone, in a one-line source of its own, and source_check each source of the
# application folders alone, both with the options of the library they belong to. Neither is part
# of the default build; scripts/test.sh builds them.
add_custom_target(header_check)
add_custom_target(source_check)

# zentavo_check_headers(<library> <pattern>... [EXCLUDE <header>...]): the headers the patterns
# (relative to the current source folder) name, each compiled alone with the library's include
# paths, definitions and options and the usage requirements of what it links. The check is made
# when the folder's CMakeLists.txt is done, so that it sees the whole library.
function(zentavo_check_headers library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
  file(GLOB headers CONFIGURE_DEPENDS ${patterns})
  list(TRANSFORM arg_EXCLUDE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  if(arg_EXCLUDE)
    list(REMOVE_ITEM headers ${arg_EXCLUDE})
  endif()
  list(SORT headers)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zentavo_check_headers_now [[${library}]] [[${headers}]])")
endfunction()

# The header a header includes first, as a path, or nothing when anything else comes first.
function(zentavo_first_include header var)
  set(${var} "" PARENT_SCOPE)
  file(STRINGS ${header} lines REGEX "^[ \t]*[^ \t/]")
  list(FILTER lines EXCLUDE REGEX "^[ \t]*#[ \t]*pragma[ \t]+once")
  if(NOT lines)
    return()
  endif()
  list(GET lines 0 first)
  if(first MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
    cmake_path(GET header PARENT_PATH folder)
    foreach(base ${folder} ${PROJECT_SOURCE_DIR})
      if(EXISTS ${base}/${CMAKE_MATCH_1})
        cmake_path(ABSOLUTE_PATH CMAKE_MATCH_1 BASE_DIRECTORY ${base} NORMALIZE OUTPUT_VARIABLE path)
        set(${var} ${path} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
endfunction()

# A header that begins by including the library's precompiled header (platform/afx.h, which takes
# most of the time of compiling one alone) is compiled with it, as that is the same; every other
# header is compiled without it.
function(zentavo_check_headers_now library headers)
  get_target_property(host ${library} PRECOMPILE_HEADERS_REUSE_FROM)
  set(precompiled "")
  if(host)
    get_target_property(precompiled ${host} PRECOMPILE_HEADERS)
  endif()
  set(sources)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${header})
    string(MAKE_C_IDENTIFIER ${name} stem)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/header_check/${stem}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND sources ${source})
    zentavo_first_include(${header} first)
    if(NOT first OR NOT first STREQUAL precompiled)
      set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  zentavo_compile_alone(${library} header_check ${sources})
endfunction()

# zentavo_check_sources(<library>): each source of the library compiled alone (source_check), when
# the folder's CMakeLists.txt is done.
function(zentavo_check_sources library)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zentavo_check_sources_now [[${library}]])")
endfunction()

function(zentavo_check_sources_now library)
  get_target_property(sources ${library} SOURCES)
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  zentavo_compile_alone(${library} source_check ${sources})
endfunction()

# The sources as an object library <library>_<check> outside the default build, one compilation
# each, with the library's precompiled header, include paths, definitions and options and the usage
# requirements of what it links; the check target <check> builds it. Each compilation stops once the
# source is understood (-fsyntax-only): what is missing shows there, and code made for it would be
# thrown away.
function(zentavo_compile_alone library check)
  set(objects ${library}_${check})
  add_library(${objects} OBJECT EXCLUDE_FROM_ALL ${ARGN})
  set_target_properties(${objects} PROPERTIES UNITY_BUILD OFF
    CXX_COMPILER_LAUNCHER "sh;${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CompileCheck.sh")
  target_compile_options(${objects} PRIVATE -fsyntax-only)
  get_target_property(host ${library} PRECOMPILE_HEADERS_REUSE_FROM)
  if(host)
    target_precompile_headers(${objects} REUSE_FROM ${host})
  endif()
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES)
    get_target_property(values ${library} ${property})
    if(values)
      set_property(TARGET ${objects} APPEND PROPERTY ${property} ${values})
    endif()
  endforeach()
  add_dependencies(${check} ${objects})
endfunction()
