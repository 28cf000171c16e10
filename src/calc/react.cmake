# Reactance pages 5 to 8 and the component-from-reactance pages 10 and 11.
target_sources(ralvik_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/reactance.cpp)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/reactancepages.cpp)
endif()
