# The screen and paper renderers of the forms, compiled into Zentavo's shell library.
target_sources(zentavo_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ArchivedScreenPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntryReads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormAreas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormStateWrites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvoiceFormParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvoicePaperPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvoiceScreenPage1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvoiceScreenPage2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvoiceScreenParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineSlotsInUse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ManagementScreenForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaperForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReminderLetterParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReminderPaperLetter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReminderScreenLetter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRefresh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VaroViewDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VaroViewPrint.cpp)
