# Input dispatch, cursor navigation, dates and the number dialog of the entry screen.
target_sources(ledgora_entry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/amount_calc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/amount_commit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/amount_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/amount_operator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/amount_side_swap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_commit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_confirm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_default.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_month_range.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_settlement_day.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_buffer_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_chars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_dispatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_wiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keypad_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_blank_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_book_click.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_book_ends.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_click.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_drag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_form_switch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_mismatch_help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_money_side.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_mover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_new_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_new_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_next_cell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinyu_scroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_op_buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_op_sort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/month_nav_show.cpp
  ${CMAKE_CURRENT_LIST_DIR}/month_nav_step.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/year_book_create.cpp
  ${CMAKE_CURRENT_LIST_DIR}/year_book_delete.cpp)
# The book check before an aggregation window and the prior-period test of changes.
target_link_libraries(ledgora_entry PUBLIC ledgora_aggregation)
