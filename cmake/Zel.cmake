# Helpers shared by every layer, test and benchmark folder.

# zel_layer(<target> <folder> [DEPS <targets>...])
# One static library from the .cpp files directly in <folder> (sub-folders are their own layers).
function(zel_layer target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// layer not started yet\n")
    endif()
    set(sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${ZEL_GENERATED_DIR})
  add_dependencies(${target} data_ids)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# zel_tests(<name> <folder> [LIBS <targets>...])
# One GoogleTest executable per test folder, registered with ctest.
# Tests run headless: SDL's dummy drivers, the built data set beside them.
function(zel_tests name folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${name} ${sources})
  target_link_libraries(tests_${name} PRIVATE zel_test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  add_dependencies(tests_${name} dataset)
  # The environment passes through several list expansions inside
  # gtest_discover_tests (CMake 3.25), each eating one level of escaping of
  # the separators; with fewer, every test gets only the first variable.
  set(sep "\\\\\\\\\\\\\\;")
  set(san "")
  if(ZEL_SANITIZE)
    set(san "${sep}LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp${sep}UBSAN_OPTIONS=print_stacktrace=1")
  endif()
  # A hung test (a window waiting for a click that never comes) fails after
  # TIMEOUT seconds instead of holding the whole run.
  # Tests named "...Exhaustive..." walk whole spaces of cases: they get the label
  # "long", which the sanitizer build's run leaves out (ctest -LE long).
  gtest_discover_tests(tests_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-*Exhaustive*"
    TEST_LIST tests_${name}_short
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy${sep}SDL_AUDIODRIVER=dummy${sep}ZEL_DATA_DIR=${ZEL_DATA_DIR}${sep}ZEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}${san}" TIMEOUT 1200)
  gtest_discover_tests(tests_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "*Exhaustive*"
    TEST_LIST tests_${name}_long
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy${sep}SDL_AUDIODRIVER=dummy${sep}ZEL_DATA_DIR=${ZEL_DATA_DIR}${sep}ZEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}${san}" LABELS long TIMEOUT 1200)
endfunction()
