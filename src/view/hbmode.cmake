# Handbook mode: the page commands and the page dispatch, with the stand-ins of the page
# painters not built yet; the merge and information commands.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/handbook_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handbook_pages_stub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbmerge.cpp
)
