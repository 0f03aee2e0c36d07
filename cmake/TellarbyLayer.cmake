# Each layer folder is one static library made of every source file in it,
# so a new file joins its layer without editing the build.
#
# A layer's headers are reached as "<folder>/<file>.h" through an include
# folder of its own that holds only a link to the layer's folder. Linking
# passes that folder on to the layers above, and nothing else: a layer sees
# itself and what it links, so an include that runs up a layer (or across to
# a layer it does not build on) fails to compile.
function(tellarby_layer target)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(include_root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
  else()
    # A layer that has no code yet still links through to what it builds on.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_root})
    target_link_libraries(${target} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# The environment every test runs under. The test mains pin the same values
# themselves (so a test binary started by hand means the same); ctest passes
# them too, TELLARBY_TEST_RUNNER first, and each main checks that all of
# them arrived.
set(TELLARBY_TEST_LOCALE "C.UTF-8")
set(TELLARBY_TEST_PLATFORM "offscreen")
set(TELLARBY_TEST_CUPS_SERVER "/nonexistent/tellarby-cups.sock")
set(TELLARBY_TEST_ENVIRONMENT
    "TELLARBY_TEST_RUNNER=ctest"
    "LC_ALL=${TELLARBY_TEST_LOCALE}"
    "QT_QPA_PLATFORM=${TELLARBY_TEST_PLATFORM}"
    "CUPS_SERVER=${TELLARBY_TEST_CUPS_SERVER}")

# One test executable per *_test.cpp file in the calling folder, each
# registered with ctest. Plain tests run in the pinned test environment; QT
# tests also in a QApplication on the offscreen platform; APP tests in the
# program's own application object. ENV adds environment settings.
function(tellarby_tests prefix)
  cmake_parse_arguments(ARG "QT;APP" "" "LINK;ENV" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(environment ${TELLARBY_TEST_ENVIRONMENT} ${ARG_ENV})
  if(ARG_APP)
    set(main tellarby_app_test_main GTest::gmock Qt6::Test)
  elseif(ARG_QT)
    set(main tellarby_qt_test_main GTest::gmock Qt6::Test)
  else()
    set(main tellarby_test_main GTest::gmock)
  endif()
  foreach(file ${tests})
    get_filename_component(name ${file} NAME_WE)
    set(exe ${prefix}_${name})
    add_executable(${exe} ${file})
    target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${exe} PRIVATE ${ARG_LINK} ${main})
    gtest_discover_tests(${exe} TEST_PREFIX "${exe}." TEST_LIST ${exe}_TESTS DISCOVERY_TIMEOUT 60)
    # The discovery's PROPERTIES would split a list at its ';' and keep only
    # the first variable, so the environment is set on the discovered tests
    # by a file that ctest reads after the discovery's own.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${exe}_environment.cmake)
    file(WRITE ${script}
         "if(${exe}_TESTS)\n"
         "  set_tests_properties(\${${exe}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endforeach()
endfunction()

# Every library and program built from a folder below dir compiles with the
# project's warnings, including targets that folders create themselves.
function(tellarby_warn_targets dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_link_libraries(${target} PRIVATE tellarby_warnings)
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    tellarby_warn_targets(${child})
  endforeach()
endfunction()
