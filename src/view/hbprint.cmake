# Printing a handbook page: the page drawn through the device context and the print commands (core),
# the print job on a QPrinter with its dialogs (Qt layer).
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/handbook_print.h
  ${CMAKE_CURRENT_LIST_DIR}/handbook_print.cpp
)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/print_qt.h
    ${CMAKE_CURRENT_LIST_DIR}/qt/print_qt.cpp
  )
endif()
