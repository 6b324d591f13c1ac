target_sources(platform PRIVATE
  win/runtime.cpp
  win/cmdtarget.cpp
  win/wnd.cpp
  win/wndstate.cpp
  win/wndwidget.cpp
  win/wndinput.cpp
  win/wndactive.cpp
  win/wndproc.cpp
  win/wndqueue.cpp
  win/wndtimer.cpp
  win/wndglobal.cpp
  win/winstation.cpp
  win/menu.cpp
  win/menubar.cpp
  win/resources.cpp
  win/app.cpp
  win/appresources.cpp
  win/appmain.cpp
  win/apptranslations.cpp
  win/appmru.cpp
  win/frame.cpp
  win/toolbar.cpp
  win/docview.cpp
  win/docfile.cpp
  win/formview.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/dialogsources.cmake)
# The program entry point stays an object of its own, so that programs with a main of their own
# (the tests) leave it out.
set_source_files_properties(win/appmain.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
