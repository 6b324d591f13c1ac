# Included by CTest as it starts, with entry, binary, sources, results, listed and cmake set: an
# entry <entry>.<suite>.<test> for each test of the GoogleTest binary written in those sources
# (ZENTAVO_TEST_SOURCES, all when empty), which shows the test's outcome in the run of <entry>
# (RunTestBinary.cmake, one folder of outcomes per run). The list is asked of the binary and kept in
# the file listed.
if(NOT EXISTS "${binary}")
  # Not built: the entry that runs it says so.
  return()
endif()
# Asked again when the binary, this script or the entry's settings (the including file) changed.
if(NOT EXISTS "${listed}" OR "${binary}" IS_NEWER_THAN "${listed}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${listed}" OR "${CMAKE_PARENT_LIST_FILE}" IS_NEWER_THAN "${listed}")
  if(sources)
    set(choice "ZENTAVO_TEST_SOURCES=${sources}")
  else()
    set(choice --unset=ZENTAVO_TEST_SOURCES)
  endif()
  execute_process(
    COMMAND "${cmake}" -E env QT_QPA_PLATFORM=offscreen ${choice} "${binary}" --gtest_list_tests
    OUTPUT_VARIABLE output RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    # The run's entry meets the same failure and shows it.
    return()
  endif()
  # A suite's line ends in "."; its tests follow indented; a parameter is named after "  # ".
  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(tests "")
  set(suite "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "  #.*$" "" line "${line}")
    if(line MATCHES "^([^ ]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)$" AND suite)
      set(name "${entry}.${suite}.${CMAKE_MATCH_1}")
      string(REPLACE "/" "%" file "${suite}.${CMAKE_MATCH_1}")
      string(APPEND tests "add_test([==[${name}]==] /bin/sh -c [==[cat \"$0\"/*/\"$1\"]==] "
                          "[==[${results}]==] [==[${file}]==])\n"
                          "set_tests_properties([==[${name}]==] PROPERTIES FIXTURES_REQUIRED [==[${entry}]==] "
                          "PASS_REGULAR_EXPRESSION ^passed SKIP_REGULAR_EXPRESSION ^skipped)\n")
    endif()
  endforeach()
  file(WRITE "${listed}" "${tests}")
endif()
include("${listed}")
