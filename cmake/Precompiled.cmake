# zentavo_precompiled_headers(<host> <header>...): a target that only precompiles the headers, for
# the targets of a kind to reuse (target_precompile_headers(<target> REUSE_FROM <host>)), so that
# they are compiled once for all. GCC takes a precompiled header only where it was made with the
# same options and with no macro that the user lacks (it says so with -Winvalid-pch): the host gets
# nothing beyond the options every user has.
function(zentavo_precompiled_headers host)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${host}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Compiled only for the precompiled headers of ${host}.\n")
  endif()
  add_library(${host} OBJECT ${source})
  target_precompile_headers(${host} PRIVATE ${ARGN})
endfunction()
