# Run by the build (cmake -P): the help project's pages into the folder the help compiler reads,
# in the code page the project names (Language=0x407, Windows-1252). The pages are UTF-8 in the
# source; CHM viewers read a page in the project's code page and may ignore its meta tag, so the
# compiled pages are Windows-1252 and say so. A character outside that code page fails the build.
#   cmake -DICONV=<iconv> -DSOURCE=<help folder> -DTARGET=<folder> -P HelpPages.cmake
file(GLOB project RELATIVE "${SOURCE}" "${SOURCE}/*.hhp")
file(GLOB pages RELATIVE "${SOURCE}" "${SOURCE}/*.html" "${SOURCE}/*.hhc")
file(MAKE_DIRECTORY "${TARGET}")
file(COPY_FILE "${SOURCE}/${project}" "${TARGET}/${project}")
foreach(page IN LISTS pages)
  file(READ "${SOURCE}/${page}" text)
  string(REPLACE [[<meta charset="utf-8">]] [[<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">]]
         text "${text}")
  file(WRITE "${TARGET}/${page}.utf-8" "${text}")
  execute_process(COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1252 "${TARGET}/${page}.utf-8"
                  OUTPUT_FILE "${TARGET}/${page}" RESULT_VARIABLE failed)
  file(REMOVE "${TARGET}/${page}.utf-8")
  if(failed)
    message(FATAL_ERROR "${SOURCE}/${page} holds a character that Windows-1252 does not have")
  endif()
endforeach()
