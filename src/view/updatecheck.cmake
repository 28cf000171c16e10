# The update check at start: its logic and the ICMP echo in the core, its HTTP side in Qt.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/updatecheck.h ${CMAKE_CURRENT_LIST_DIR}/updatecheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icmpecho.h ${CMAKE_CURRENT_LIST_DIR}/icmpecho.cpp
  ${CMAKE_CURRENT_LIST_DIR}/httpget.h ${CMAKE_CURRENT_LIST_DIR}/httpget.cpp
)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/updatecheck_qt.h ${CMAKE_CURRENT_LIST_DIR}/qt/updatecheck_qt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/systemproxy.h
  )
  # The system's proxy look-up holds the network libraries: a module beside the program, loaded
  # by the first update check, so that the program starts without them.
  add_library(ralvik_systemproxy MODULE ${CMAKE_CURRENT_LIST_DIR}/qt/systemproxy_module.cpp)
  target_include_directories(ralvik_systemproxy PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(ralvik_systemproxy PRIVATE Qt6::Network)
  set_target_properties(ralvik_systemproxy PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${RALVIK_STAGE_DIR}
                        CXX_VISIBILITY_PRESET hidden)
  add_dependencies(ralvik_gui ralvik_systemproxy)
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/qt/updatecheck_qt.cpp TARGET_DIRECTORY ralvik_gui APPEND PROPERTY
               COMPILE_DEFINITIONS RALVIK_MODULE_DIR="${RALVIK_STAGE_DIR}")
endif()
