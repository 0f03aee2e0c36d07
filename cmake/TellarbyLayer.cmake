# Each layer folder is one static library made of every source file in it,
# so a new file joins its layer without editing the build.
function(tellarby_layer target)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
  else()
    # A layer that has no code yet still links through to what it builds on.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# One test executable per *_test.cpp file in the calling folder, each
# registered with ctest. QT tests run in a QApplication on the offscreen
# platform; APP tests in the program's own application object. ENV adds
# environment settings for the tests.
function(tellarby_tests prefix)
  cmake_parse_arguments(ARG "QT;APP" "" "LINK;ENV" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(environment "LC_ALL=C.UTF-8" ${ARG_ENV})
  if(ARG_APP)
    set(main tellarby_app_test_main)
  elseif(ARG_QT)
    set(main tellarby_qt_test_main)
  endif()
  foreach(file ${tests})
    get_filename_component(name ${file} NAME_WE)
    set(exe ${prefix}_${name})
    add_executable(${exe} ${file})
    target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(main)
      target_link_libraries(${exe} PRIVATE ${ARG_LINK} ${main} GTest::gtest GTest::gmock Qt6::Test)
      gtest_discover_tests(${exe} TEST_PREFIX "${exe}." DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${environment}")
    else()
      target_link_libraries(${exe} PRIVATE ${ARG_LINK} GTest::gtest_main GTest::gmock)
      gtest_discover_tests(${exe} TEST_PREFIX "${exe}." DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${environment}")
    endif()
  endforeach()
endfunction()
