target_sources(platform_test PRIVATE
  test/test_main.cpp
  test/afxtestscript.cpp
  test/afxtestinput.cpp
)
target_sources(platform_test PRIVATE test/driveroot.cpp)
