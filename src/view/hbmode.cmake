# Handbook mode: the page commands and the page dispatch, with the stand-ins of the page
# painters not built yet; and the handbook bar's logic that the frame holds.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/handbook_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handbook_pages_stub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../handbook/bar.h
  ${CMAKE_CURRENT_LIST_DIR}/../handbook/bar.cpp
)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../app/handbookbar.h
                                    ${CMAKE_CURRENT_LIST_DIR}/../app/handbookbar.cpp)
endif()
