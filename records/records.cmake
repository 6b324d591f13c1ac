# The invoice management and the reminder dialog, part of Zentavo's shell library.
target_sources(zentavo_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MahnungDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZahlungsverkehrDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZahlungsverkehrDlgRecords.cpp)
