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

# zentavo_test_code(<target>): a target of test code. It is compiled without optimisation, since it
# only drives the libraries, which keep the build type's; optimising GoogleTest's expansions cost
# more than all the rest of the build. For the same reason the sanitizers of a sanitized build watch
# the libraries, not the code that drives them (their run-time still watches every allocation).
# Its precompiled header (GoogleTest, afx.h and the test driver) is made once with the same options.
function(zentavo_test_code target)
  target_compile_options(${target} PRIVATE -O0 -fno-sanitize=all)
  if(NOT target STREQUAL "test_pch")
    target_precompile_headers(${target} REUSE_FROM test_pch)
  endif()
endfunction()
