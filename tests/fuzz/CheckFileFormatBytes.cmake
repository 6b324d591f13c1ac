# cmake -DROOT=<tree> -DTARGETS=<list of the fuzz targets> -P CheckFileFormatBytes.cmake
# GCC compiles the programs' literals to Windows-1252, clang compiles the fuzz targets' as UTF-8: a
# non-ASCII character in a literal is one byte in the programs and two or three in the fuzz targets,
# which then test other bytes than the programs read. A byte of a file format above ASCII is
# therefore written as an escape (suite/FileBytes.h). In every source the fuzz targets build (the
# readers each zentavo_fuzzer(...) of the list names, the headers beside them, the targets' own
# sources beside the list and the layer's core they link), this lists each string or character
# literal holding a non-ASCII byte, and fails. A line ending in the comment
# "// display text" holds a text only shown to the user, whose bytes no reader compares: its
# literals may be German as they stand.
cmake_minimum_required(VERSION 3.22)

if(NOT ROOT OR NOT TARGETS)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DTARGETS=<list> -P CheckFileFormatBytes.cmake")
endif()

# The readers of the list's zentavo_fuzzer(<name> <source>...) calls, with its set(<name> <source>...)
# lists expanded.
file(READ ${TARGETS} list_text)
string(REGEX REPLACE "#[^\n]*" "" list_text "${list_text}")
string(REGEX MATCHALL "set\\([^)]*\\)" settings "${list_text}")
foreach(setting IN LISTS settings)
  string(REGEX REPLACE "^set\\(|\\)$" "" words "${setting}")
  separate_arguments(words UNIX_COMMAND "${words}")
  list(POP_FRONT words variable)
  set(listed_${variable} ${words})
endforeach()
set(sources "")
string(REGEX MATCHALL "zentavo_fuzzer\\([^)]*\\)" calls "${list_text}")
foreach(call IN LISTS calls)
  string(REGEX REPLACE "^zentavo_fuzzer\\(|\\)$" "" words "${call}")
  separate_arguments(words UNIX_COMMAND "${words}")
  list(POP_FRONT words)
  foreach(word IN LISTS words)
    if(word MATCHES "^\\$\\{(.+)\\}$")
      list(APPEND sources ${listed_${CMAKE_MATCH_1}})
    else()
      list(APPEND sources ${word})
    endif()
  endforeach()
endforeach()
list(TRANSFORM sources PREPEND ${ROOT}/)
foreach(source IN LISTS sources)
  string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
  if(EXISTS ${header})
    list(APPEND sources ${header})
  endif()
endforeach()
get_filename_component(targets_folder ${TARGETS} DIRECTORY)
file(GLOB own ${targets_folder}/*.cpp ${targets_folder}/*.h ${ROOT}/platform/core/*.cpp ${ROOT}/platform/core/*.h
               ${ROOT}/platform/private/platform/core/*.h)
list(APPEND sources ${own})
list(REMOVE_DUPLICATES sources)
list(SORT sources)

# Takes the piece (the name of a variable holding it) off the front of the text, counting its lines.
macro(pass variable)
  set(piece "${${variable}}")
  string(LENGTH "${piece}" length)
  string(SUBSTRING "${text}" ${length} -1 text)
  string(REGEX REPLACE "[^\n]" "" newlines "${piece}")
  string(LENGTH "${newlines}" newlines)
  math(EXPR line "${line} + ${newlines}")
endmacro()

# Walks each source from one comment or literal to the next.
set(faults 0)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH name ${ROOT} ${source})
  file(READ ${source} text)
  set(line 1)
  while(NOT text STREQUAL "")
    if(text MATCHES "^[^\"'/]+")
      pass(CMAKE_MATCH_0)
    endif()
    if(text MATCHES "^//[^\n]*")
      pass(CMAKE_MATCH_0)
    elseif(text MATCHES "^/\\*")
      string(FIND "${text}" "*/" end)
      if(end GREATER -1)
        math(EXPR end "${end} + 2")
      endif()
      string(SUBSTRING "${text}" 0 ${end} comment)
      pass(comment)
    elseif(text MATCHES "^(\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*')")
      set(literal "${CMAKE_MATCH_0}")
      set(at ${line})
      pass(literal)
      if(literal MATCHES "[^\t -~]" AND NOT text MATCHES "^[^\n]*// display text(\n|$)")
        message("${name}:${at}: ${literal}")
        math(EXPR faults "${faults} + 1")
      endif()
    elseif(NOT text STREQUAL "")
      string(SUBSTRING "${text}" 0 1 other)
      pass(other)
    endif()
  endwhile()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} literal(s) of the fuzz-built sources hold a non-ASCII byte: write a file's "
                      "byte as an escape (suite/FileBytes.h), end a display text's line in "
                      "\"// display text\"")
endif()
