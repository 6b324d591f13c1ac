target_sources(platform PRIVATE sys/afxwinregistry.cpp)
