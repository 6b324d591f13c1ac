# The manual entry dialog and its calendar, part of Zentavo's shell library.
target_sources(zentavo_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DatumDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandeingabeDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandeingabeDlgAddress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandeingabeDlgDelete.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandeingabeDlgEditing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandeingabeDlgTakeOver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandeingabeDlgTotals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitComboExchange.cpp)
