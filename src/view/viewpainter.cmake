# The drawing helpers that the screens and the handbook pages share.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/viewpainter.h ${CMAKE_CURRENT_LIST_DIR}/viewpainter.cpp
)
