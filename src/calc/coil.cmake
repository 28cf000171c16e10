# Coil calculators (pages 13, 14) and the programmable divider (page 15).
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pagebuttons.h
  ${CMAKE_CURRENT_LIST_DIR}/coil.h ${CMAKE_CURRENT_LIST_DIR}/coil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/divider.h ${CMAKE_CURRENT_LIST_DIR}/divider.cpp)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/pagebuttonwidgets.h ${CMAKE_CURRENT_LIST_DIR}/qt/pagebuttonwidgets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/coilpages.h ${CMAKE_CURRENT_LIST_DIR}/qt/coilpages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/dividerpage.h ${CMAKE_CURRENT_LIST_DIR}/qt/dividerpage.cpp)
endif()
