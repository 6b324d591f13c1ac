target_sources(platform PRIVATE
  sys/afxruntimefolder.cpp
  sys/afxmutex.cpp
  sys/afxwinstore.cpp
  sys/afxpublishedwindows.cpp
  sys/afxlaunch.cpp
  sys/afxshell.cpp
  sys/afxshfileop.cpp
  sys/afxshfileopui.cpp
  sys/afxwavefile.cpp
  sys/afxsound.cpp
)
