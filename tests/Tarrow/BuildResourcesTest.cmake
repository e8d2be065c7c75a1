# Runs the build's resource writer three ways and checks what it wrote.
function(write_resources build_number git)
  file(REMOVE_RECURSE ${WORK_DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT_DIR=${WORK_DIR} -DVERSION=3.1.4
                          -DBUILD_NUMBER=${build_number} -DGIT_EXECUTABLE=${git} -DSOURCE_DIR=${SOURCE_DIR}
                          -P ${SCRIPT}
                  RESULT_VARIABLE result ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the writer failed: ${result}")
  endif()
endfunction()

function(expect_file name expected)
  file(READ ${WORK_DIR}/${name} text)
  if(NOT text STREQUAL expected)
    message(FATAL_ERROR "${name} holds '${text}', expected '${expected}'")
  endif()
endfunction()

write_resources("" "")
expect_file(build_number.txt "0")
expect_file(tarrow-version.txt "3.1.4")

write_resources("" "${SOURCE_DIR}/no-such-git")
expect_file(build_number.txt "0")

write_resources("77" "${GIT_EXECUTABLE}")
expect_file(build_number.txt "77")

if(GIT_EXECUTABLE)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(result EQUAL 0)
    write_resources("" "${GIT_EXECUTABLE}")
    expect_file(build_number.txt "${count}")
  endif()
endif()

# The package list: a JSON array with one object per pair, an empty array without pairs.
file(READ ${WORK_DIR}/DependencyManager/PackageDetails.txt packages)
if(NOT packages STREQUAL "[]")
  message(FATAL_ERROR "no packages given, the list holds '${packages}'")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT_DIR=${WORK_DIR} -DVERSION=3.1.4 -DBUILD_NUMBER=5
                        "-DPACKAGES=com.tarrow.core=3.1.4|SDL2=2.26.5" -P ${SCRIPT} RESULT_VARIABLE result)
expect_file(DependencyManager/PackageDetails.txt
  "[\n  {\n    \"name\": \"com.tarrow.core\",\n    \"version\": \"3.1.4\"\n  },\n  {\n    \"name\": \"SDL2\",\n    \"version\": \"2.26.5\"\n  }\n]")
