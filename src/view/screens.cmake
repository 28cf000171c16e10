# The identification screens: one class per screen family behind CIdentScreen (resistor bands,
# resistor and chip-resistor codes, inductors, capacitor colours, capacitor and SMD capacitor
# codes, transistors, diodes/zeners/varicaps, SOD chip diodes), and the entry mechanics they
# share (palettes, keypads, sample and variant grids, undo).
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/screens/identscreen.h
  ${CMAKE_CURRENT_LIST_DIR}/screens/entry_palette.h ${CMAKE_CURRENT_LIST_DIR}/screens/palettes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/entry_undo.h ${CMAKE_CURRENT_LIST_DIR}/screens/entry_undo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/keypadchars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/dsv_codes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/resistor_screen_common.h ${CMAKE_CURRENT_LIST_DIR}/screens/resistor_screen_common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/resistor_screen.h ${CMAKE_CURRENT_LIST_DIR}/screens/resistor_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/resistor_code_screen.h ${CMAKE_CURRENT_LIST_DIR}/screens/resistor_code_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/chip_resistor_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/reverse_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/capacitor_colour_screen.h ${CMAKE_CURRENT_LIST_DIR}/screens/capacitor_colour_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/capcode_screen.h ${CMAKE_CURRENT_LIST_DIR}/screens/capcode_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/smdcap_screen.h ${CMAKE_CURRENT_LIST_DIR}/screens/smdcap_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/inductor_screen.h ${CMAKE_CURRENT_LIST_DIR}/screens/inductor_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/transistor_screen.h ${CMAKE_CURRENT_LIST_DIR}/screens/transistor_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/sod_screen.h ${CMAKE_CURRENT_LIST_DIR}/screens/sod_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/dsv_screens.h ${CMAKE_CURRENT_LIST_DIR}/screens/dsv_screens.cpp
)
