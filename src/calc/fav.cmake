# Favourite calculators: the favourites sheet and the favourites editor page CParamKalk.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/favourites.h ${CMAKE_CURRENT_LIST_DIR}/favourites.cpp)
if(TARGET ralvik_gui)
  target_sources(ralvik_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/favouritespage.h ${CMAKE_CURRENT_LIST_DIR}/qt/favouritespage.cpp)
endif()
