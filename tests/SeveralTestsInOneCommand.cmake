# Asks the test binary for several game tests in one command, each of which runs in a process of its own:
# the run passes when they all pass, and fails, naming it, when one of them fails.
#   cmake -DTESTS=build/veltrow-tests -P tests/SeveralTestsInOneCommand.cmake

set(passing "StartTest.*")
set(failing "FailingGameTest.DISABLED_StartsAGameAndFails")

function(run_tests filter)
    execute_process(COMMAND ${TESTS} --gtest_filter=${filter} --gtest_also_run_disabled_tests
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(status ${status} PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
endfunction()

run_tests("${passing}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The passing tests failed (${status}):\n${output}")
endif()

run_tests("${passing}:${failing}")
if(status EQUAL 0)
    message(FATAL_ERROR "A run with a failing test passed:\n${output}")
endif()
if(NOT output MATCHES "each in a process of its own: 1 failed\n  ${failing}\n")
    message(FATAL_ERROR "The run did not name its one failure:\n${output}")
endif()
