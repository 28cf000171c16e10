# Capacitor colour marking: bands, E12 pairs and combinations by body variant.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/capacitor_colour.h ${CMAKE_CURRENT_LIST_DIR}/capacitor_colour.cpp
)
