target_sources(platform_test PRIVATE test/test_main.cpp)
target_sources(platform_test PRIVATE test/driveroot.cpp)
target_sources(platform_test PRIVATE test/launches.cpp)
