target_sources(platform PRIVATE
  core/afxcodepage.cpp
  core/afxstr.cpp
  core/afxclock.cpp
  core/afxlasterror.cpp
  core/afxmodalhook.cpp
  core/afxresdata.cpp
  core/afxfontface.cpp
)
