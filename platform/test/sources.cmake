target_sources(platform_test PRIVATE
  test/test_main.cpp
  test/driveroot.cpp
  test/afxtestscript.cpp
  test/afxtestinput.cpp
  test/afxtestlook.cpp
  test/launches.cpp
  test/runtimefolder.cpp
  test/tempfolder.cpp
)
