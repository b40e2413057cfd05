# Precompiled headers (ER_PRECOMPILED_HEADERS): the Qt and standard headers most files include are compiled once
# per build, into one header target for the program's modules and benchmarks and one (with GoogleTest) for the
# tests, and every target that includes Qt Widgets reuses them. A reused header is only valid for a target whose
# compile definitions include those it was made with (GCC then takes it; otherwise it warns and parses the headers
# as usual), so the header targets link Qt Widgets alone and only targets that link Qt Widgets reuse them.
function(er_pch_target NAME HEADER)
  if(TARGET ${NAME})
    return()
  endif()
  set(_src "${CMAKE_BINARY_DIR}/${NAME}.cpp")
  if(NOT EXISTS "${_src}")
    file(WRITE "${_src}" "// The precompiled headers' own translation unit.\n")
  endif()
  add_library(${NAME} STATIC "${_src}")
  set_target_properties(${NAME} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${NAME} PRIVATE Qt6::Widgets ${ARGN})
  target_precompile_headers(${NAME} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/${HEADER}")
endfunction()

# er_use_pch(<target> [TESTS]): the target reuses the program's (or the tests') precompiled headers.
function(er_use_pch TARGET)
  if(NOT ER_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(P "TESTS" "" "" ${ARGN})
  if(P_TESTS)
    er_pch_target(er_pch_tests er_pch_tests.h GTest::gtest)
    target_include_directories(er_pch_tests PRIVATE "${CMAKE_SOURCE_DIR}/cmake")
    target_precompile_headers(${TARGET} REUSE_FROM er_pch_tests)
  else()
    er_pch_target(er_pch_program er_pch.h)
    target_precompile_headers(${TARGET} REUSE_FROM er_pch_program)
  endif()
endfunction()

# er_add_module(NAME <target> DIR <folder> [DEPS <targets...>] [RESOURCES <qrc files...>])
# One static library per source folder; every .cpp and .h in the folder (not in sub-folders) belongs to it.
function(er_add_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS;RESOURCES" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${M_DIR}/*.cpp" "${M_DIR}/*.h")
  add_library(${M_NAME} STATIC ${_src} ${M_RESOURCES})
  target_include_directories(${M_NAME} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  if("Qt6::Widgets" IN_LIST M_DEPS)
    er_use_pch(${M_NAME})
  endif()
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
  er_use_pch(${T_NAME} TESTS)
  gtest_discover_tests(${T_NAME}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
