target_sources(platform PRIVATE
  win/runtime.cpp
  win/cmdtarget.cpp
  win/wnd.cpp
  win/wndstate.cpp
  win/wndwidget.cpp
  win/wndinput.cpp
  win/wndproc.cpp
  win/wndqueue.cpp
  win/wndtimer.cpp
  win/wndglobal.cpp
  win/menu.cpp
  win/resources.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/dialogsources.cmake)
