# Transistor marking screens and the SOD-123 / SOD-80 chip-diode screens.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/transistor_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sod_screen.cpp
)
