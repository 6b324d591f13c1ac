target_sources(platform PRIVATE
  net/afxinetfile.cpp
  net/afxinetsession.cpp
  net/afxcurl.cpp
)
