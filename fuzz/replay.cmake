# The test build replays each fuzz corpus through its target with the sanitizers of that build.
add_executable(read_book_replay ${PROJECT_SOURCE_DIR}/fuzz/read_book_fuzz.cpp
                                ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
target_link_libraries(read_book_replay PRIVATE ledgora_store)
add_test(NAME fuzz_replay_read_book
         COMMAND read_book_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus/read_book
                 ${PROJECT_SOURCE_DIR}/samples)

add_executable(paste_replay ${PROJECT_SOURCE_DIR}/fuzz/paste_fuzz.cpp
                            ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
target_link_libraries(paste_replay PRIVATE ledgora_exchange)
add_test(NAME fuzz_replay_paste COMMAND paste_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus/paste)

add_executable(siwake_text_replay ${PROJECT_SOURCE_DIR}/fuzz/siwake_text_fuzz.cpp
                                  ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
target_link_libraries(siwake_text_replay PRIVATE ledgora_dic)
add_test(NAME fuzz_replay_siwake_text
         COMMAND siwake_text_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus/siwake_text)

add_executable(loaded_book_replay ${PROJECT_SOURCE_DIR}/fuzz/loaded_book_fuzz.cpp
                                  ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
target_link_libraries(loaded_book_replay PRIVATE ledgora_cli_core)
add_test(NAME fuzz_replay_loaded_book
         COMMAND loaded_book_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus/loaded_book
                 ${PROJECT_SOURCE_DIR}/fuzz/corpus/read_book ${PROJECT_SOURCE_DIR}/samples)

foreach(target lock_file recovery_copy)
  add_executable(${target}_replay ${PROJECT_SOURCE_DIR}/fuzz/${target}_fuzz.cpp
                                  ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_link_libraries(${target}_replay PRIVATE ledgora_store)
  add_test(NAME fuzz_replay_${target}
           COMMAND ${target}_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus/${target})
endforeach()

foreach(target statement_import journal_import)
  add_executable(${target}_replay ${PROJECT_SOURCE_DIR}/fuzz/${target}_fuzz.cpp
                                  ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_link_libraries(${target}_replay PRIVATE ledgora_import ledgora_samples)
  add_test(NAME fuzz_replay_${target}
           COMMAND ${target}_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus/${target})
endforeach()
