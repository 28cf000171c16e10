# Handbook mode: the page commands and the page dispatch, with the stand-ins of the page
# painters not built yet.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/handbook_pages_stub.cpp
)
