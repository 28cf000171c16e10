# Inductor colour bands and capacitor colour marking: CRalvikView's picks, results and painters.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/capacitor_colour.h ${CMAKE_CURRENT_LIST_DIR}/capacitor_colour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/capacitor_colour_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inductor_screen.cpp
)
