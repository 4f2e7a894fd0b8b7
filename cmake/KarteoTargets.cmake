# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that keep every subsystem's build file to its dependencies.
#
# Inside src/<subsystem>/ a source file belongs to the windows library when its name starts
# with "wn" or "dl" (a window), "fr_" (a frame) or "qt_" (a Qt implementation of a core
# interface); every other source file belongs to the Qt-free core library.
# Inside tests/<subsystem>/ the same rule splits *_test.cpp files into a core test program
# and a window test program; window tests named *_display_test.cpp form a third program that
# runs on a real X server with a window manager (scripts/with-display), for what only a real
# window shows.

function(karteo_split_sources directory core_out ui_out pattern)
  file(GLOB all CONFIGURE_DEPENDS ${directory}/${pattern})
  set(core "")
  set(ui "")
  foreach(source IN LISTS all)
    get_filename_component(file_name ${source} NAME)
    if(file_name MATCHES "^(wn|dl|fr_|qt_)")
      list(APPEND ui ${source})
    else()
      list(APPEND core ${source})
    endif()
  endforeach()
  set(${core_out} ${core} PARENT_SCOPE)
  set(${ui_out} ${ui} PARENT_SCOPE)
endfunction()

# karteo_subsystem(NAME [DEPENDS core libs...] [UI_DEPENDS ui libs and Qt targets...])
# Defines karteo_NAME (no Qt) and, when there are window sources, karteo_NAME_ui.
function(karteo_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;UI_DEPENDS" ${ARGN})
  karteo_split_sources(${CMAKE_CURRENT_SOURCE_DIR} core ui "*.cpp")
  if(core)
    add_library(karteo_${name} STATIC ${core})
  else()
    add_library(karteo_${name} INTERFACE)
  endif()
  if(core)
    target_include_directories(karteo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(karteo_${name} PUBLIC ${ARG_DEPENDS})
    set_target_properties(karteo_${name} PROPERTIES AUTOMOC OFF)
  else()
    target_include_directories(karteo_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(karteo_${name} INTERFACE ${ARG_DEPENDS})
  endif()
  target_link_libraries(karteo_core INTERFACE karteo_${name})
  if(ui AND KARTEO_WITH_UI)
    add_library(karteo_${name}_ui STATIC ${ui})
    target_include_directories(karteo_${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(karteo_${name}_ui PUBLIC karteo_${name} ${ARG_UI_DEPENDS} Qt6::Widgets)
    target_link_libraries(karteo_ui INTERFACE karteo_${name}_ui)
  endif()
endfunction()

# karteo_subsystem_tests(NAME [LIBS extra libs...] [UI_LIBS window test libs...]): test_NAME
# from the core *_test.cpp files (linked with karteo_NAME, no Qt), test_NAME_ui from the
# window ones (with a QApplication on the offscreen platform) and test_NAME_display from the
# window ones named *_display_test.cpp (on the xcb platform under scripts/with-display, one
# X server for the whole program, ctest label "display").
function(karteo_subsystem_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS;UI_LIBS" ${ARGN})
  karteo_split_sources(${CMAKE_CURRENT_SOURCE_DIR} core ui "*_test.cpp")
  set(display ${ui})
  list(FILTER display INCLUDE REGEX "_display_test\\.cpp$")
  list(FILTER ui EXCLUDE REGEX "_display_test\\.cpp$")
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM helpers ${core} ${ui} ${display})
  set(test_env "KARTEO_HOME=${CMAKE_CURRENT_BINARY_DIR}/home")
  set(test_env_modification "KARTEO_HOME=set:${CMAKE_CURRENT_BINARY_DIR}/home")
  if(core)
    add_executable(test_${name} ${core} ${helpers})
    target_link_libraries(test_${name} PRIVATE karteo_${name} ${ARG_LIBS} karteo_test_support
                          GTest::gmock GTest::gtest_main)
    set_target_properties(test_${name} PROPERTIES AUTOMOC OFF)
    # A reader that waits on a FIFO or reads without end fails by this limit instead of hanging;
    # the slowest case takes a few seconds, also in a sanitizer build.
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${test_env}"
                         TIMEOUT 60)
  endif()
  if(ui AND KARTEO_WITH_UI)
    add_executable(test_${name}_ui ${ui} ${helpers})
    target_link_libraries(test_${name}_ui PRIVATE karteo_${name}_ui ${ARG_UI_LIBS} karteo_test_support
                          karteo_qt_test_main GTest::gmock Qt6::Widgets Qt6::Test)
    # The discovery script splits a ";" list into separate properties, whatever its escaping,
    # so each property carries one variable.
    gtest_discover_tests(test_${name}_ui DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                    ENVIRONMENT_MODIFICATION "${test_env_modification}"
                                    TIMEOUT 60)
  endif()
  if(display AND KARTEO_WITH_UI)
    add_executable(test_${name}_display ${display} ${helpers})
    target_link_libraries(test_${name}_display PRIVATE karteo_${name}_ui ${ARG_UI_LIBS}
                          karteo_test_support karteo_qt_test_main GTest::gmock Qt6::Widgets
                          Qt6::Test)
    # Starting an X server per test case would cost more than the tests themselves.
    add_test(NAME test_${name}_display
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-display $<TARGET_FILE:test_${name}_display>)
    # A display test takes seconds; the limit turns a hang (a server or window manager that
    # never answers) into a failure.
    set_tests_properties(test_${name}_display PROPERTIES LABELS display TIMEOUT 300
                         ENVIRONMENT "QT_QPA_PLATFORM=xcb;${test_env}_display")
  endif()
endfunction()
