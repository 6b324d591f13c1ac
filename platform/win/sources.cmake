target_sources(platform PRIVATE)
include(${CMAKE_CURRENT_LIST_DIR}/dialogsources.cmake)
