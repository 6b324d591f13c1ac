# Runs at install time: writes the desktop entries of Zentavo and Orvada for the prefix installed to
# and installs them into share/applications.
foreach(program IN ITEMS Zentavo Orvada)
  string(TOLOWER ${program} name)
  string(TOUPPER ${program} key)
  set(path "${CMAKE_INSTALL_PREFIX}/${programs_destination}/${program}")
  # Inside a quoted Exec argument these would need escapes of their own.
  if(path MATCHES "[\"`$\\\\%]")
    message(FATAL_ERROR "The install prefix must not contain \", `, $, \\ or %: ${CMAKE_INSTALL_PREFIX}")
  endif()
  set(${key}_EXEC "\"${path}\"")
  configure_file(${desktop_templates}/${name}.desktop.in ${desktop_entries}/${name}.desktop @ONLY)
  file(INSTALL ${desktop_entries}/${name}.desktop DESTINATION "${CMAKE_INSTALL_PREFIX}/${desktop_entries_destination}")
endforeach()
