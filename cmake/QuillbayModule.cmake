include(GoogleTest)

# One library per folder under src/, named after the folder, or after the
# last part of FOLDER for one inside another module's folder.
function(quillbay_add_module name)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${ARG_FOLDER}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A layer that has no code of its own yet still passes on what lies below it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable per module, from tests/<module>/*.cpp.
function(quillbay_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # A test of the whole program (tests/world) has no module of its own.
  if(TARGET ${name})
    target_link_libraries(test_${name} PRIVATE ${name})
  endif()
  target_link_libraries(test_${name} PRIVATE testsupport ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    QUILLBAY_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QUILLBAY_RELEASE_DIR="${QUILLBAY_RELEASE_DIR}"
    QUILLBAY_BUILD_DIR="${CMAKE_BINARY_DIR}"
    QUILLBAY_SERVICE_PROGRAM="$<TARGET_FILE:quillbay-service>")
  # Tests read the release folder (help file, release files).
  add_dependencies(test_${name} helpfile install_release_files)
  # One ctest entry per test case, so that ctest -j runs them in parallel.
  # A cross build's tests are listed when they run, under the emulator, not when they are built.
  if(CMAKE_CROSSCOMPILING)
    set(discovery DISCOVERY_MODE PRE_TEST)
  endif()
  gtest_discover_tests(test_${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 ${discovery}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
