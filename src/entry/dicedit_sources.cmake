# The dictionary edit screen, and the panel's positions and groups it shares with the entry screen.
target_sources(ledgora_entry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dic_panel_groups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_captions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_click.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_move_range.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dicedit_wiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_position.cpp)
# The edit operations the edit screen and the entry screen's registration call.
target_link_libraries(ledgora_entry PUBLIC ledgora_dicedit)
