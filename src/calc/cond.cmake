# Conductor calculator (page 12) and the material library with its editor.
target_sources(ralvik_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/material.h ${CMAKE_CURRENT_LIST_DIR}/material.cpp)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/conductorpage.h ${CMAKE_CURRENT_LIST_DIR}/qt/conductorpage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/materialeditor.h ${CMAKE_CURRENT_LIST_DIR}/qt/materialeditor.cpp)
endif()
