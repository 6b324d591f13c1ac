target_sources(platform PRIVATE
  win/runtime.cpp
  win/cmdtarget.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/dialogsources.cmake)
