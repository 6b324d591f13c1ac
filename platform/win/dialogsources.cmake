# Dialogs, controls, data exchange, message boxes and common dialogs.
target_sources(platform PRIVATE
  win/dlgtemplate.cpp
  win/dialog.cpp
  win/msgbox.cpp
  win/wndmsgbox.cpp
  win/icon.cpp
  win/ctlbridge.cpp
  win/controls/ctlfactory.cpp
  win/controls/controls.cpp
  win/controls/edit.cpp
  win/controls/editwrap.cpp
  win/controls/lineedit.cpp
  win/controls/multiedit.cpp
  win/controls/buttonwidget.cpp
  win/controls/staticwidget.cpp
  win/controls/combowidget.cpp
)
