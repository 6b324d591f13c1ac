# zentavo_embed_resources(<target> <function> <entry>...)
# Each entry is "<Bitmap|Icon|Cursor>:<id>:<file>[:<hotx>:<hoty>]". Generates a source that defines
# `void <function>()`, which registers the files' bytes with AfxRegisterResourceData.
if(NOT TARGET embed_resources)
  add_executable(embed_resources ${CMAKE_CURRENT_LIST_DIR}/generators/embed_resources.cpp)
endif()

function(zentavo_embed_resources target function)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  set(files)
  foreach(entry IN LISTS ARGN)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 2 file)
    list(APPEND files ${file})
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND embed_resources ${out} ${function} ${ARGN}
    DEPENDS embed_resources ${files}
    COMMENT "Embedding resources for ${function}"
    VERBATIM)
  # The source names the files rather than holding them, so it rebuilds when they change.
  set_source_files_properties(${out} PROPERTIES OBJECT_DEPENDS "${files}")
  target_sources(${target} PRIVATE ${out})
endfunction()
