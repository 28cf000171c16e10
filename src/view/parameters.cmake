# The Parameters sheet (command 33010): its logic in the core, its pages in the Qt layer.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/parameters.h ${CMAKE_CURRENT_LIST_DIR}/parameters.cpp
)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/paramsheet.h ${CMAKE_CURRENT_LIST_DIR}/qt/paramsheet.cpp
  )
endif()
