# resistor screens: colour bands, code marking, chip resistor codes, reverse conversion.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/resistor_texts.h
  ${CMAKE_CURRENT_LIST_DIR}/resistor_bands.h ${CMAKE_CURRENT_LIST_DIR}/resistor_bands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resistor_code.h ${CMAKE_CURRENT_LIST_DIR}/resistor_code.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chip_resistor.h ${CMAKE_CURRENT_LIST_DIR}/chip_resistor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reverse.h ${CMAKE_CURRENT_LIST_DIR}/reverse.cpp
)
# The reverse-conversion dialog (Qt).
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/obpreobr_dialog.h ${CMAKE_CURRENT_LIST_DIR}/qt/obpreobr_dialog.cpp)
endif()
