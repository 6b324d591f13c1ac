# Orvada's templates, menu and strings (its images are in orvada_images).
add_library(orvada_resources STATIC ${CMAKE_CURRENT_LIST_DIR}/OrvadaTemplates.cpp)
target_include_directories(orvada_resources PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(orvada_resources PUBLIC platform)
