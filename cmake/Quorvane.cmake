# quorvane_library(<subsystem> <deps...>): a static library from every source under src/<subsystem>.
function(quorvane_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
  set(target quorvane_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# quorvane_test(<subsystem> <libs...>): one GoogleTest program per subsystem from tests/<subsystem>.
function(quorvane_test name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  set(target quorvane_${name}_tests)
  add_executable(${target} ${srcs})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock quorvane_testsupport)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # llvmpipe draws on the calling thread and Mesa keeps no shader cache: no driver threads competing with
  # parallel tests, no cache files outside the build.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "QUORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};QUORVANE_BINARY_DIR=${PROJECT_BINARY_DIR};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0;MESA_SHADER_CACHE_DISABLE=true")
endfunction()
