# tavodesk_add_test(NAME name SOURCES files... LIBS libs... [GUI])
# Builds one Qt Test executable and registers it with CTest. Every test gets
# its own writable home so that settings and data paths never leak between tests.
function(tavodesk_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(home ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.home)
  set(env "HOME=${home};XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/run")
  if(NOT T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}")
  if(T_TIMEOUT)
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
  else()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 120)
  endif()
endfunction()

# tavodesk_add_qml_suite(NAME name QML_DIR dir SOURCES files... LIBS libs... [DEFINES defs...]
#                        [TIMEOUT seconds] [DEMO_CORE])
# A Qt Quick Test suite of views whose tst_*.qml cases live in QML_DIR below this folder.
# FAKE_APPCORE names this folder's qml/FakeAppCore.qml where there is one. The suite runs on the
# offscreen platform, which still draws with OpenGL and keeps keyboard focus and window activation
# inside the process, so that no other window on the display takes them.
# DEMO_CORE: the suite runs the program as a client of tavodesk-testcore --demo on a private
# mosquitto (tests/db/dbmanchecks/democoreclient.h); TESTCORE names the test core, built first.
function(tavodesk_add_qml_suite)
  cmake_parse_arguments(S "DEMO_CORE" "NAME;QML_DIR;TIMEOUT" "SOURCES;LIBS;DEFINES" ${ARGN})
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 120)
  endif()
  set(sources ${S_SOURCES})
  set(libs ${S_LIBS} testsupport Qt5::QuickTest)
  set(defines QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${S_QML_DIR}" ${S_DEFINES})
  tavodesk_fake_appcore_define(defines)
  if(S_DEMO_CORE)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/db/dbmanchecks/democoreclient.h
      ${CMAKE_SOURCE_DIR}/tests/db/dbmanchecks/offlinecore.h ${CMAKE_SOURCE_DIR}/tests/net/netmanfixture.h
      ${CMAKE_SOURCE_DIR}/tests/net/coreprocess.h)
    list(APPEND libs net jsonserializer logs)
    list(APPEND defines TESTCORE="$<TARGET_FILE:tavodesk-testcore>")
  endif()
  tavodesk_add_test(NAME ${S_NAME} SOURCES ${sources} LIBS ${libs} TIMEOUT ${S_TIMEOUT})
  target_compile_definitions(${S_NAME} PRIVATE ${defines})
  if(S_DEMO_CORE)
    add_dependencies(${S_NAME} tavodesk-testcore)
  endif()
endfunction()

# tavodesk_add_shot_tool(NAME name SOURCES files... LIBS libs... [DEFINES defs...])
# The picture tool of a view suite, run by hand: xvfb-run -a <name> <folder>. FAKE_APPCORE as for
# tavodesk_add_qml_suite.
function(tavodesk_add_shot_tool)
  cmake_parse_arguments(S "" "NAME" "SOURCES;LIBS;DEFINES" ${ARGN})
  set(defines ${S_DEFINES})
  tavodesk_fake_appcore_define(defines)
  add_executable(${S_NAME} ${S_SOURCES})
  target_compile_definitions(${S_NAME} PRIVATE ${defines})
  target_link_libraries(${S_NAME} PRIVATE ${S_LIBS} testsupport Qt5::Quick Qt5::Test)
endfunction()

# Appends FAKE_APPCORE (this folder's recording application object) to the list named by var.
function(tavodesk_fake_appcore_define var)
  set(fake ${CMAKE_CURRENT_SOURCE_DIR}/qml/FakeAppCore.qml)
  if(EXISTS ${fake})
    set(${var} ${${var}} FAKE_APPCORE="${fake}" PARENT_SCOPE)
  endif()
endfunction()
