target_sources(platform PRIVATE
  print/afxappprinter.cpp
  print/afxprintdlg.cpp
  print/afxprintfailure.cpp
  print/afxpdfoutput.cpp
  print/afxprinterdc.cpp
  print/afxprintinfo.cpp
  print/afxprintjob.cpp
  print/afxviewprint.cpp
  print/afxprintstatus.cpp
)
