target_sources(platform PRIVATE
  print/afxappprinter.cpp
  print/afxprintdlg.cpp
  print/afxprinterdc.cpp
  print/afxprintinfo.cpp
  print/afxprintjob.cpp
  print/afxprintmessage.cpp
  print/afxprintstatus.cpp
)
