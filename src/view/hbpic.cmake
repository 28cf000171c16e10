# Handbook picture pages and microcircuit pages.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/handbook_pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/handbook_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handbook_ms.h
  ${CMAKE_CURRENT_LIST_DIR}/handbook_ms.cpp
)
