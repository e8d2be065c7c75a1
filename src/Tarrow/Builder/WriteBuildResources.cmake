# Writes the version and build-number text resources into OUTPUT_DIR, touching a file only when its text
# changes. BUILD_NUMBER empty: the commit count of SOURCE_DIR's git history, 0 when git cannot tell.
#   cmake -DOUTPUT_DIR=... -DVERSION=... [-DBUILD_NUMBER=...] [-DGIT_EXECUTABLE=...] -DSOURCE_DIR=... -P <this>
if(NOT OUTPUT_DIR OR NOT DEFINED VERSION)
  message(FATAL_ERROR "WriteBuildResources: OUTPUT_DIR and VERSION are required")
endif()

if("${BUILD_NUMBER}" STREQUAL "")
  set(BUILD_NUMBER 0)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                    WORKING_DIRECTORY ${SOURCE_DIR}
                    RESULT_VARIABLE result OUTPUT_VARIABLE count ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(result EQUAL 0 AND count MATCHES "^[0-9]+$")
      set(BUILD_NUMBER ${count})
    else()
      message(WARNING "No git history to count in ${SOURCE_DIR}: the build number is 0")
    endif()
  else()
    message(WARNING "git is not available: the build number is 0")
  endif()
endif()

# Exact texts, no line break: readers take the whole file.
file(CONFIGURE OUTPUT ${OUTPUT_DIR}/tarrow-version.txt CONTENT "${VERSION}")
file(CONFIGURE OUTPUT ${OUTPUT_DIR}/build_number.txt CONTENT "${BUILD_NUMBER}")

# The installed packages, "DependencyManager/PackageDetails": PACKAGES is "name=version" pairs joined by
# "|" (the library first, then the libraries it is built on), written as the debug page reads them.
set(entries "")
string(REPLACE "|" ";" package_list "${PACKAGES}")
foreach(package IN LISTS package_list)
  string(FIND "${package}" "=" split)
  if(split LESS 1)
    continue()
  endif()
  string(SUBSTRING "${package}" 0 ${split} name)
  math(EXPR after "${split} + 1")
  string(SUBSTRING "${package}" ${after} -1 version)
  if(entries)
    string(APPEND entries ",\n")
  endif()
  string(APPEND entries "  {\n    \"name\": \"${name}\",\n    \"version\": \"${version}\"\n  }")
endforeach()
if(entries)
  set(entries "\n${entries}\n")
endif()
file(CONFIGURE OUTPUT ${OUTPUT_DIR}/DependencyManager/PackageDetails.txt CONTENT "[${entries}]" @ONLY)
