# The product-list dialog, part of Zentavo's shell library.
target_sources(zentavo_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProduktlisteDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProduktlisteDlgPick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProduktlisteDlgPrint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProduktlisteDlgRows.cpp)
