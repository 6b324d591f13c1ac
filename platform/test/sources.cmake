target_sources(platform_test PRIVATE
  test/test_main.cpp
  test/driveroot.cpp
  test/afxtestscript.cpp
  test/afxtestinput.cpp
  test/afxtestlook.cpp
  test/afxtestloop.cpp
  test/afxtestapp.cpp
  test/afxtestcaptions.cpp
  test/launches.cpp
  test/runtimefolder.cpp
  test/tempfolder.cpp
  test/accounts.cpp
  test/filecontent.cpp
  test/failingpdf.cpp
  test/runprogram.cpp
  test/fuseplace.cpp
  test/immutable.cpp
  test/deepfolder.cpp
  test/sourcefilter.cpp
)
# The tests' main stays an object of its own, so that test programs with a main of their own leave
# it out.
set_source_files_properties(test/test_main.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
