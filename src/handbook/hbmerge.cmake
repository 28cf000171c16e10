# Merging databases and the database information: logic (no Qt) and the Qt dialogs.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/merge.h ${CMAKE_CURRENT_LIST_DIR}/merge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mergedialogs.h ${CMAKE_CURRENT_LIST_DIR}/mergedialogs.cpp)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/mergedialogs_qt.h ${CMAKE_CURRENT_LIST_DIR}/qt/mergedialogs_qt.cpp)
endif()
