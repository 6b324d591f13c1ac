target_sources(platform PRIVATE
  gdi/afxdc.cpp
  gdi/afxdcapi.cpp
  gdi/afxdevicecontext.cpp
  gdi/afxdibdecode.cpp
  gdi/afxfontrealize.cpp
  gdi/afxgdiobjects.cpp
  gdi/afxgdiwrappers.cpp
  gdi/afxhalftone.cpp
  gdi/afxicons.cpp
  gdi/afximagedc.cpp
  gdi/afxstretch.cpp
  gdi/afxtextfit.cpp
  gdi/afxsurfaces.cpp
  gdi/afxwindowdc.cpp
)
