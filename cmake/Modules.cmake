# vigil_module(NAME DIR <dir> [DEPS ...]): a static library of every .cpp under <dir>, with the
# folder above <dir> as its include root ("core/Log.h", "state/GameConstants.h").
function(vigil_module name)
  cmake_parse_arguments(M "" "DIR;ROOT" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${M_ROOT})
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE vigil_warnings)
endfunction()

# vigil_test(NAME DIR <dir> DEPS ... [ENV VAR=VALUE]): one GoogleTest program of every .cpp
# under <dir>; ctest runs each test case in its own process, so process-wide state starts fresh
# for every case. ENV sets one more variable for the cases (the test discovery of CMake 3.25
# cannot hand its properties a list).
function(vigil_test name)
  cmake_parse_arguments(T "" "DIR;ENV" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} vigil_test_support GTest::gtest GTest::gmock
                                        GTest::gtest_main vigil_warnings)
  set(more "")
  if(T_ENV)
    string(FIND "${T_ENV}" "=" at)
    string(SUBSTRING "${T_ENV}" 0 ${at} variable)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${T_ENV}" ${at} -1 value)
    set(more ENVIRONMENT_MODIFICATION "${variable}=set:${value}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VIGIL_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${more})
endfunction()
