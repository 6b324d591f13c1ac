# Dialogs, controls, data exchange, message boxes and common dialogs.
target_sources(platform PRIVATE
  win/dlgtemplate.cpp
  win/controls/editwrap.cpp
)
