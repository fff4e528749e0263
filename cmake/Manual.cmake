# The program's own manual, compiled at build time into datas/doc/ by the same run as the help
# window's Compile command, over the build's copy of data/dochelpx (made by copy_data).
find_package(Qt6 REQUIRED COMPONENTS ToolsTools)
get_target_property(QV_HELP_GENERATOR Qt6::qhelpgenerator IMPORTED_LOCATION)
set(QV_MANUAL_DIR ${CMAKE_BINARY_DIR}/dochelpx)
set(QV_MANUAL_OUTPUT_DIR ${CMAKE_BINARY_DIR}/datas/doc)

# One generator builds both compiled help and collections; the run expects two programs.
set(QV_MANUAL_TOOLS)
foreach(tool qhelpgenerator qcollectiongenerator)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/manual-tools/${tool}
       CONTENT "#!/bin/sh\nexec \"${QV_HELP_GENERATOR}\" \"$@\"\n")
  file(COPY ${CMAKE_BINARY_DIR}/manual-tools/${tool} DESTINATION ${QV_MANUAL_DIR}/bin
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  list(APPEND QV_MANUAL_TOOLS ${CMAKE_BINARY_DIR}/manual-tools/${tool})
endforeach()

# The interface catalogues' languages that have a manual.
set(QV_MANUAL_LANGUAGES)
set(QV_MANUAL_OUTPUTS ${QV_MANUAL_OUTPUT_DIR}/manual.qhc)
foreach(ts ${QV_APP_TS})
  get_filename_component(base ${ts} NAME_WE)
  if(base MATCHES "^app_(.+)$" AND IS_DIRECTORY ${CMAKE_SOURCE_DIR}/data/dochelpx/${CMAKE_MATCH_1})
    list(APPEND QV_MANUAL_LANGUAGES ${CMAKE_MATCH_1})
    list(APPEND QV_MANUAL_OUTPUTS ${QV_MANUAL_OUTPUT_DIR}/${CMAKE_MATCH_1}.qch)
  endif()
endforeach()

file(GLOB_RECURSE QV_MANUAL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/dochelpx/*)
add_executable(qv_build_manual ${CMAKE_SOURCE_DIR}/tools/build_manual.cpp)
target_link_libraries(qv_build_manual PRIVATE quorvastelle_lib)
set_target_properties(qv_build_manual PROPERTIES BUILD_RPATH ${CMAKE_BINARY_DIR})
add_custom_command(OUTPUT ${QV_MANUAL_OUTPUTS}
  COMMAND $<TARGET_FILE:qv_build_manual> ${QV_MANUAL_DIR}/ ${QV_MANUAL_OUTPUT_DIR}/ ${QV_MANUAL_LANGUAGES}
  DEPENDS ${QV_MANUAL_SOURCES} ${QV_MANUAL_TOOLS} qv_build_manual
  COMMENT "Compiling the manual"
  VERBATIM)
add_custom_target(qv_manual ALL DEPENDS ${QV_MANUAL_OUTPUTS})
# After the data copy, which rewrites the same sources the run reads.
add_dependencies(qv_manual copy_data)
add_dependencies(quorvastelle qv_manual)
