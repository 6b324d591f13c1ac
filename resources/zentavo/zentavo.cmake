# Zentavo's resource tables (strings, menus, accelerators, tool bar, dialog templates) beside its images.
add_library(zentavo_resources STATIC
  ${CMAKE_CURRENT_LIST_DIR}/dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_numbering.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_welcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainframe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_products.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZentavoResources.cpp)
target_include_directories(zentavo_resources PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(zentavo_resources PUBLIC platform zentavo_images)
