# View creation, painting, mouse input, start page and pictures, and
# the stand-ins of the identification screens not built yet.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/viewcreate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewpaint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewmouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startpage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens_stub.cpp
)
