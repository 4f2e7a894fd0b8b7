# Helpers that keep every subsystem's build file to a list of sources and dependencies.

# karteo_core_library(NAME SOURCES ... [DEPENDS ...]): the Qt-free library karteo_NAME.
function(karteo_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(karteo_${name} STATIC ${ARG_SOURCES})
  target_include_directories(karteo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(karteo_${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(karteo_${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(karteo_core INTERFACE karteo_${name})
endfunction()

# karteo_ui_library(NAME SOURCES ... [DEPENDS ...]): the window library karteo_NAME_ui (needs Qt).
function(karteo_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT KARTEO_WITH_UI)
    return()
  endif()
  add_library(karteo_${name}_ui STATIC ${ARG_SOURCES})
  target_include_directories(karteo_${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(karteo_${name}_ui PUBLIC ${ARG_DEPENDS} Qt6::Widgets)
  target_link_libraries(karteo_ui INTERFACE karteo_${name}_ui)
endfunction()

# karteo_core_test(NAME SOURCES ... [LIBS ...]): a GoogleTest program without Qt.
function(karteo_core_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} karteo_test_support GTest::gtest_main)
  set_target_properties(test_${name} PROPERTIES AUTOMOC OFF)
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "KARTEO_HOME=${CMAKE_CURRENT_BINARY_DIR}/home_${name}")
endfunction()

# karteo_ui_test(NAME SOURCES ... [LIBS ...]): a GoogleTest program with a QApplication (offscreen).
function(karteo_ui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT KARTEO_WITH_UI)
    return()
  endif()
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} karteo_test_support karteo_qt_test_main Qt6::Widgets)
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KARTEO_HOME=${CMAKE_CURRENT_BINARY_DIR}/home_${name}")
endfunction()
