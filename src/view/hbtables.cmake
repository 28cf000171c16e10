# The table pages of the handbook and their text builders.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/handbook_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/handbook_tables.cpp
)
