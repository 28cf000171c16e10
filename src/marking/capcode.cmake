# Capacitor code marking (three digits) and the SMD capacitor codes of chip capacitors.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/capcode_value.h ${CMAKE_CURRENT_LIST_DIR}/capcode_value.cpp
)
