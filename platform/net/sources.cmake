target_sources(platform PRIVATE
  net/afxinetsession.cpp
)
