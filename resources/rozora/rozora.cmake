# Rozora's templates and strings beside its icon (drawn with the other programs' images).
add_library(rozora_resources STATIC ${CMAKE_CURRENT_LIST_DIR}/RozoraTemplates.cpp)
target_include_directories(rozora_resources PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(rozora_resources PUBLIC platform rozora_images)
