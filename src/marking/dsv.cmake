# Diode, zener and varicap screens: domestic colour marks, PRO ELECTRON and JIS-C-7012 bands.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dsv_screens.h ${CMAKE_CURRENT_LIST_DIR}/dsv_screens.cpp
)
