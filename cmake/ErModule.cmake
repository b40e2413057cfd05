# er_add_module(NAME <target> DIR <folder> [DEPS <targets...>] [RESOURCES <qrc files...>])
# One static library per source folder; every .cpp and .h in the folder (not in sub-folders) belongs to it.
function(er_add_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS;RESOURCES" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${M_DIR}/*.cpp" "${M_DIR}/*.h")
  add_library(${M_NAME} STATIC ${_src} ${M_RESOURCES})
  target_include_directories(${M_NAME} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
endfunction()

# er_add_test_dir(NAME <target> DIR <folder> DEPS <targets...>)
# One GoogleTest executable per test folder; tests run offscreen.
function(er_add_test_dir)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${T_DIR}/*.cpp")
  if(NOT _src)
    return()
  endif()
  add_executable(${T_NAME} ${_src})
  target_link_libraries(${T_NAME} PRIVATE er_test_support ${T_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${T_NAME}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
