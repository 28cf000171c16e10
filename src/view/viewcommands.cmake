# The view's commands in groups (mode table, dialogs, parameters, handbook, databases, printing)
# and its settings archive.
target_sources(ralvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/viewcommands.h ${CMAKE_CURRENT_LIST_DIR}/viewcommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modecommands.h
  ${CMAKE_CURRENT_LIST_DIR}/dialogcommands.h ${CMAKE_CURRENT_LIST_DIR}/dialogcommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paramcommands.h ${CMAKE_CURRENT_LIST_DIR}/paramcommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handbook_commands.h ${CMAKE_CURRENT_LIST_DIR}/handbook_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbcommands.h
  ${CMAKE_CURRENT_LIST_DIR}/printcommands.h ${CMAKE_CURRENT_LIST_DIR}/printcommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewsettings.h ${CMAKE_CURRENT_LIST_DIR}/viewsettings.cpp
)
