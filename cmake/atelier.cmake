# Shared compile settings and the helpers each folder uses to declare its targets.

add_library(atelier_options INTERFACE)
target_compile_options(atelier_options INTERFACE
  -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Woverloaded-virtual -Wpedantic)
if(ATELIER_WERROR)
  target_compile_options(atelier_options INTERFACE -Werror)
endif()
if(ATELIER_SANITIZE)
  target_compile_options(atelier_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(atelier_options INTERFACE -fsanitize=address,undefined)
endif()
if(ATELIER_FUZZ)
  # Coverage for libFuzzer in every library the fuzz targets link; the targets add the driver.
  target_compile_options(atelier_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(atelier_options INTERFACE -fsanitize=address,undefined)
endif()

# atelier_layer(NAME DEPS...): a static library made of every source in the calling folder,
# so adding a file never means editing a list. Each layer exports an include root of its own
# that holds only its folder (src/host is reached as "host/..." through build/include/host), so
# a layer sees its own headers and those of the layers it links, and an include reaching up a
# layer fails to compile.
function(atelier_layer name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(ATELIER_LAYER_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ATELIER_LAYER_EXCLUDE}")
  endif()
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PUBLIC atelier_options ${ARGN})
endfunction()

# atelier_test_support(NAME DIR DEPS...): the test helpers of one layer, a static library of
# every source in DIR. Its folder is on the include path of whatever links it, so a suite sees
# the helpers of the layers it links and no others.
function(atelier_test_support name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${dir}")
  target_link_libraries(${name} PUBLIC ${ARGN} GTest::gtest GTest::gmock)
endfunction()

# atelier_test_suite(NAME DIR DEPS...): one GoogleTest program per test folder. CTest runs each
# test on its own, named "folder.Suite.Test", so a failure names the test; the tests are listed
# when CTest starts rather than after each link, which keeps sanitizer builds quick.
include(GoogleTest)
function(atelier_test_suite name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  get_filename_component(folder "${dir}" NAME)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ATELIER_CONTENT_DIR="${ATELIER_CONTENT_DIR}"
    ATELIER_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name}
    TEST_PREFIX "${folder}."
    EXTRA_ARGS --gtest_brief=1
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()
