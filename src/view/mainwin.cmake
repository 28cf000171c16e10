# View creation, painting, mouse input, start page and pictures.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/viewcreate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewpaint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewmouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startpage.h ${CMAKE_CURRENT_LIST_DIR}/startpage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewpictures.h ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
)
