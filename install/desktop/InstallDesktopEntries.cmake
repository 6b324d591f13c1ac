# Runs at install time: writes the desktop entries of Zentavo and Orvada for the prefix installed to
# straight into its share/applications, named in the install's manifest as an installed file is, so
# that an install (one made with sudo too) leaves nothing in the build folder.
foreach(program IN ITEMS Zentavo Orvada)
  string(TOLOWER ${program} name)
  string(TOUPPER ${program} key)
  set(path "${CMAKE_INSTALL_PREFIX}/${programs_destination}/${program}")
  # Inside a quoted Exec argument these would need escapes of their own.
  if(path MATCHES "[\"`$\\\\%]")
    message(FATAL_ERROR "The install prefix must not contain \", `, $, \\ or %: ${CMAKE_INSTALL_PREFIX}")
  endif()
  set(${key}_EXEC "\"${path}\"")
  file(READ ${desktop_templates}/${name}.desktop.in template)
  string(CONFIGURE "${template}" content @ONLY)
  set(entry "${CMAKE_INSTALL_PREFIX}/${desktop_entries_destination}/${name}.desktop")
  message(STATUS "Installing: $ENV{DESTDIR}${entry}")
  file(WRITE "$ENV{DESTDIR}${entry}" "${content}")
  file(CHMOD "$ENV{DESTDIR}${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
endforeach()
