# Handbook mode: the page commands and the page dispatch; the merge and information commands.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/handbook_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbmerge.cpp
)
