target_sources(platform PRIVATE
  sys/afxruntimefolder.cpp
  sys/afxmutex.cpp
  sys/afxwinstore.cpp
  sys/afxwinregistry.cpp
)
