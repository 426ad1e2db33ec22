# Run by ctest for a test program registered with catline_add_test_suites: adds one test per
# suite of the program, named and filtered "Suite.*". The list is kept beside the program and
# made again when the program is newer.
set(catline_suite_list "${catline_suite_exe}_suites.cmake")
if(NOT EXISTS "${catline_suite_exe}")
  get_filename_component(catline_suite_name "${catline_suite_exe}" NAME)
  add_test("${catline_suite_name}_NOT_BUILT" "${catline_suite_name}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${catline_suite_list}" OR
   "${catline_suite_exe}" IS_NEWER_THAN "${catline_suite_list}" OR
   "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${catline_suite_list}")
  execute_process(COMMAND "${catline_suite_exe}" --gtest_list_tests
    WORKING_DIRECTORY "${catline_suite_dir}" OUTPUT_VARIABLE catline_suite_listing
    ERROR_VARIABLE catline_suite_listing RESULT_VARIABLE catline_suite_result TIMEOUT 60)
  if(NOT catline_suite_result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${catline_suite_exe} failed "
      "(${catline_suite_result}):\n${catline_suite_listing}")
  endif()
  # A suite line has no indent and ends in a dot (a typed suite adds a comment after it).
  string(REPLACE ";" " " catline_suite_listing "${catline_suite_listing}")
  string(REPLACE "\n" ";" catline_suite_lines "${catline_suite_listing}")
  set(catline_suite_tests "")
  foreach(line IN LISTS catline_suite_lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(name "${CMAKE_MATCH_1}.*")
      string(APPEND catline_suite_tests
        "add_test([==[${name}]==] [==[${catline_suite_exe}]==] [==[--gtest_filter=${name}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY "
        "[==[${catline_suite_dir}]==] ENVIRONMENT "
        "[==[SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy]==])\n")
    endif()
  endforeach()
  file(WRITE "${catline_suite_list}" "${catline_suite_tests}")
endif()
include("${catline_suite_list}")
