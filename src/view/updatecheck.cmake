# The update check at start: its logic and the ICMP echo in the core, its HTTP side in Qt.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/updatecheck.h ${CMAKE_CURRENT_LIST_DIR}/updatecheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icmpecho.h ${CMAKE_CURRENT_LIST_DIR}/icmpecho.cpp
  ${CMAKE_CURRENT_LIST_DIR}/httpget.h ${CMAKE_CURRENT_LIST_DIR}/httpget.cpp
)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/updatecheck_qt.h ${CMAKE_CURRENT_LIST_DIR}/qt/updatecheck_qt.cpp
  )
endif()
