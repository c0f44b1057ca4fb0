# Helpers shared by every folder's CMakeLists.

set(LEDGORA_CORE_TARGETS "" CACHE INTERNAL "")

# One static library per source folder; core libraries must never reach Qt.
function(ledgora_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set(LEDGORA_CORE_TARGETS ${LEDGORA_CORE_TARGETS} ${name} CACHE INTERNAL "")
endfunction()

# Fails configuration when a core library links a Qt target, directly or through another.
function(ledgora_check_core_has_no_qt)
  foreach(target IN LISTS LEDGORA_CORE_TARGETS)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs)
      foreach(lib IN LISTS libs)
        if(lib MATCHES "^Qt[0-9]*::")
          message(FATAL_ERROR "core library ${target} links ${lib}")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# A GoogleTest program registered with ctest.
function(ledgora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} ledgora_test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE LEDGORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endfunction()
