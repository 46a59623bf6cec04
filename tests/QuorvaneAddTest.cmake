# How a test declares itself: quorvane_add_test, below. Included before any folder adds a test.

# The tiers, each a CTest label, one to a test: `unit` is pure logic and pixels with no window
# (seconds, the everyday loop); `window` shows the program's windows on the offscreen platform or
# runs its binary without a display; `desktop` starts real servers, window managers, compositors
# or screen readers around it; `wine` runs the Windows build under Wine, once scripts/windows.sh
# has made it; `web` the site in a browser, once scripts/web.sh has made it. The quick test
# preset runs unit and window (CMakePresets.json).
set(quorvane_test_tiers unit window desktop wine web)

# The exit status with which a test says that it could not start what it needs, outside CI
# (tests/support/Prerequisite.h, tests/atspi/prerequisite.py): CTest counts it as skipped. The
# tests learn it from QUORVANE_SKIP_EXIT_CODE; 77 is the skip of Automake's and Meson's tests.
set(quorvane_test_skip_code 77)

# The programs of this build run on the offscreen platform; under the sanitizers leaks, stack
# use after return and initialisation order are checked as well, a report ending the test with
# its stack, and child processes inherit all of it.
set(quorvane_test_environment QT_QPA_PLATFORM=offscreen)
if(WIN32)
  # QtTest on Windows writes its report to the debugger unless told to write it out.
  list(APPEND quorvane_test_environment QT_FORCE_STDERR_LOGGING=1)
endif()
if(QUORVANE_SANITIZE)
  set(quorvane_asan_options
      detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1)
  list(APPEND quorvane_test_environment
    "ASAN_OPTIONS=${quorvane_asan_options}"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/sanitizer/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# quorvane_add_test(NAME TIER tier [WINDOWS] [PROGRAM] [RUNS target...] [NEEDS program...]
#                   [SOURCES file...] [LIBRARIES library...] [DEFINITIONS definition...]
#                   [DEPENDS target...] [COMMAND command...] [ENVIRONMENT VARIABLE=value...]
#                   [TIMEOUT seconds] [PROPERTIES property value...])
#
# Adds the test NAME to the tier TIER, which it must name. Without COMMAND the test is a QtTest
# program built from SOURCES (NAME.cpp when none are given) with the tests' support library and
# LIBRARIES; with COMMAND it runs that command, a program of this build or a script.
#   WINDOWS      it is built for Windows too, where it runs under Wine (scripts/windows.sh); the
#                Windows build has no other tests.
#   PROGRAM      it starts the program: its path is QUORVANE_PROGRAM in the test's code, or the
#                last argument of COMMAND, and the program is built first.
#   RUNS         other targets of this build it starts or loads, each built first, its path in
#                the test's code named by the target's name in capitals (scripted_session:
#                SCRIPTED_SESSION).
#   NEEDS        programs of the system it starts, looked for on PATH as the build is set up: a
#                missing one is named then, as the test will skip here (and fail in CI).
#   DEPENDS      further targets built before the test.
#   ENVIRONMENT  variables set beside (or in place of) the defaults: English, and for programs of
#                this build the offscreen platform and the sanitizers' settings.
# A test that cannot start what it needs exits with the skip code, which CTest counts as a skip.
function(quorvane_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "WINDOWS;PROGRAM" "TIER;TIMEOUT"
    "RUNS;NEEDS;SOURCES;LIBRARIES;DEFINITIONS;DEPENDS;COMMAND;ENVIRONMENT;PROPERTIES")
  if(test_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorvane_add_test(${name}): unknown arguments ${test_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT test_TIER IN_LIST quorvane_test_tiers)
    list(JOIN quorvane_test_tiers ", " tiers)
    message(FATAL_ERROR "quorvane_add_test(${name}): its TIER must be one of ${tiers}")
  endif()
  if(WIN32 AND NOT test_WINDOWS)
    return()
  endif()

  if(test_COMMAND)
    if(test_SOURCES OR test_LIBRARIES OR test_DEFINITIONS OR test_RUNS OR test_DEPENDS)
      message(FATAL_ERROR "quorvane_add_test(${name}): a COMMAND is built where it is made")
    endif()
    set(command ${test_COMMAND})
    if(test_PROGRAM)
      list(APPEND command $<TARGET_FILE:quorvane>)
    endif()
  else()
    quorvane_build_test(${name})
    set(command ${name})
  endif()
  quorvane_test_environment_for(environment ${command})

  add_test(NAME ${name} COMMAND ${command})
  set_tests_properties(${name} PROPERTIES LABELS ${test_TIER} ENVIRONMENT "${environment}"
                       SKIP_RETURN_CODE ${quorvane_test_skip_code} ${test_PROPERTIES})
  if(test_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${test_TIMEOUT})
  endif()
  quorvane_report_missing(${name} ${test_NEEDS})
endfunction()

# The QtTest program of quorvane_add_test's arguments (test_*), with what it runs built first.
function(quorvane_build_test name)
  if(NOT test_SOURCES)
    set(test_SOURCES ${name}.cpp)
  endif()
  add_executable(${name} ${test_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${test_LIBRARIES})
  target_compile_definitions(${name} PRIVATE ${test_DEFINITIONS})
  if(test_PROGRAM)
    target_compile_definitions(${name} PRIVATE QUORVANE_PROGRAM="$<TARGET_FILE:quorvane>")
    list(APPEND test_DEPENDS quorvane)
  endif()
  foreach(target IN LISTS test_RUNS)
    string(TOUPPER ${target} path)
    target_compile_definitions(${name} PRIVATE ${path}="$<TARGET_FILE:${target}>")
  endforeach()
  list(APPEND test_DEPENDS ${test_RUNS})
  if(test_DEPENDS)
    add_dependencies(${name} ${test_DEPENDS})
  endif()
endfunction()

# The variables a test's command runs with: the defaults, the test's own ENVIRONMENT (test_*)
# in place of any of the same name, and the skip code.
function(quorvane_test_environment_for result command)
  set(environment LANGUAGE=en)
  if(TARGET ${command})
    list(PREPEND environment ${quorvane_test_environment})
  endif()
  foreach(setting IN LISTS test_ENVIRONMENT)
    string(REGEX REPLACE "=.*" "" variable "${setting}")
    list(FILTER environment EXCLUDE REGEX "^${variable}=")
  endforeach()
  list(APPEND environment ${test_ENVIRONMENT} QUORVANE_SKIP_EXIT_CODE=${quorvane_test_skip_code})
  set(${result} "${environment}" PARENT_SCOPE)
endfunction()

# Names the programs of the system that the test needs and this machine lacks.
function(quorvane_report_missing name)
  set(missing)
  foreach(program IN LISTS ARGN)
    unset(found)
    find_program(found ${program} NO_CACHE)
    if(NOT found)
      list(APPEND missing ${program})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    message(STATUS "${name} will skip here (and fail in CI): ${missing} not found")
  endif()
endfunction()
