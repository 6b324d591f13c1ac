# cmake -DROOT=<tree> -P CheckApplicationIncludes.cmake
# Application code reaches the layer through platform/afx.h alone: every include in an application
# folder names platform/afx.h, a header of its own folder or of a folder below it in its program (or
# one beside it), or a header of the C++ standard library. Nothing else outside the layer and its
# tests (the other tests, benchmarks, build tools) includes one of the layer's private headers
# (platform/.../<name>_p.h). Lists every other include and fails.
cmake_minimum_required(VERSION 3.22)

# Each program's folders, and the folders whose headers its code may include (suite is what the
# three programs share, and includes none of them). Zentavo's folders lie one above the other, from
# the bottom up: each includes its own headers and those of the folders below it. The files that draw
# the images at build time are build tools, not application code.
set(programs zentavo orvada rozora suite)
set(zentavo_headers resources/zentavo suite)
set(zentavo_layers money shell/base settings entry records render shell)
set(zentavo_folders resources/zentavo ${zentavo_layers})
set(below)
foreach(folder IN LISTS zentavo_layers)
  list(APPEND below ${folder})
  set(${folder}_headers ${zentavo_headers} ${below})
endforeach()
set(orvada_folders customerdb resources/orvada)
set(orvada_headers customerdb resources/orvada suite)
set(rozora_folders uninstall resources/rozora)
set(rozora_headers uninstall resources/rozora suite)
set(suite_folders suite)
set(suite_headers suite)
set(build_tools "/(images[^/]*\\.cpp|imageparts\\.h)$")

set(standard_headers
  algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
  cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp
  csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception
  execution filesystem format forward_list fstream functional future initializer_list iomanip ios
  iosfwd iostream istream iterator latch limits list locale map memory memory_resource mutex new
  numbers numeric optional ostream queue random ranges ratio regex scoped_allocator semaphore set
  shared_mutex source_location span sstream stack stdexcept stop_token streambuf string string_view
  syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set
  utility valarray variant vector version)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -P CheckApplicationIncludes.cmake")
endif()

set(faults 0)
set(checked)
foreach(program IN LISTS programs)
  foreach(folder IN LISTS ${program}_folders)
    if(DEFINED ${folder}_headers)
      set(headers ${${folder}_headers})
    else()
      set(headers ${${program}_headers})
    endif()
    # A folder within another (shell/base in shell) is checked as itself, before the outer one.
    file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "${build_tools}")
    if(checked)
      list(REMOVE_ITEM sources ${checked})
    endif()
    list(APPEND checked ${sources})
    foreach(source IN LISTS sources)
      file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
      foreach(line IN LISTS lines)
        set(allowed FALSE)
        if(line MATCHES "<([^>]+)>")
          if(CMAKE_MATCH_1 IN_LIST standard_headers)
            set(allowed TRUE)
          endif()
        elseif(line MATCHES "\"([^\"]+)\"")
          set(header ${CMAKE_MATCH_1})
          get_filename_component(here ${source} DIRECTORY)
          if(header STREQUAL "platform/afx.h" OR (NOT header MATCHES "/" AND EXISTS ${here}/${header}))
            set(allowed TRUE)
          endif()
          foreach(own IN LISTS headers)
            if(header MATCHES "^${own}/")
              set(allowed TRUE)
            endif()
          endforeach()
        endif()
        if(NOT allowed)
          file(RELATIVE_PATH name ${ROOT} ${source})
          string(STRIP "${line}" line)
          message("${name}: ${line}")
          math(EXPR faults "${faults} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# The layer's private headers are its own and its tests': tests/platform, and the fuzz targets,
# which build some of the layer's readers from its sources. Every other folder of the tree is
# searched but for build folders (a CMakeCache.txt), hidden folders and the checks' fixtures.
set(layer_folders platform tests/platform tests/fuzz)
file(GLOB tops LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY ${ROOT}/${top} OR top MATCHES "^\\." OR EXISTS ${ROOT}/${top}/CMakeCache.txt)
    continue()
  endif()
  file(GLOB_RECURSE sources ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${ROOT} ${source})
    set(skip FALSE)
    if(name MATCHES "(^|/)fixture/" OR source IN_LIST checked)
      set(skip TRUE)
    endif()
    foreach(folder IN LISTS layer_folders)
      if(name MATCHES "^${folder}/")
        set(skip TRUE)
      endif()
    endforeach()
    if(skip)
      continue()
    endif()
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]platform/[^>\"]*_p\\.h[>\"]")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      message("${name}: ${line}")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) reach past platform/afx.h, into another program, up into a folder above or into the layer's private headers")
endif()
