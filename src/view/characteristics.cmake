# The characteristics pages of identified semiconductors.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/characteristics.h ${CMAKE_CURRENT_LIST_DIR}/characteristics.cpp
)
