# The program's code builds as one shared library from every src/ folder;
# src/app/main.cpp alone makes the program.
file(GLOB_RECURSE QV_LIB_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
     ${CMAKE_SOURCE_DIR}/forms/*.ui ${CMAKE_SOURCE_DIR}/resources/*.qrc)
list(REMOVE_ITEM QV_LIB_SOURCES ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
# The main window form connects to slots that the window class redeclares: uic's member
# pointer connections would bind the base class's slots, so this form connects by signature.
set_source_files_properties(${CMAKE_SOURCE_DIR}/forms/MainWindowClass.ui PROPERTIES AUTOUIC_OPTIONS "--connections;string")

add_library(quorvastelle_lib SHARED ${QV_LIB_SOURCES})
# Ninja does not rerun moc when the glob finds a new file (its stamp knows only the
# files it has seen): when the source list changes, drop the stamp so that it reruns.
set(QV_SOURCE_LIST_FILE ${CMAKE_BINARY_DIR}/quorvastelle_lib_sources.txt)
set(QV_OLD_SOURCES "")
if(EXISTS ${QV_SOURCE_LIST_FILE})
  file(READ ${QV_SOURCE_LIST_FILE} QV_OLD_SOURCES)
endif()
if(NOT QV_OLD_SOURCES STREQUAL "${QV_LIB_SOURCES}")
  file(WRITE ${QV_SOURCE_LIST_FILE} "${QV_LIB_SOURCES}")
  file(REMOVE ${CMAKE_BINARY_DIR}/quorvastelle_lib_autogen/timestamp)
endif()
target_include_directories(quorvastelle_lib PUBLIC ${CMAKE_SOURCE_DIR}/src)
# The library compiles its files in batches of eight, one compile each: most of a file's
# compile is the Qt templates and inline code it instantiates, which a batch emits once.
# On two cores that takes a third off the library's build.
set_target_properties(quorvastelle_lib PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
# Files whose file-local names another file also uses compile alone. A new clash shows as a
# redefinition in a Unity/ file: list one of the two files here.
set(QV_UNITY_ALONE
    src/publishing/WebSpace.cpp src/publishing/DynamicPageConfig.cpp
    src/resources/ResourcesPagesTreeView.cpp src/resources/ResourcesFilesTreeView.cpp
    src/shop/UIMarketOptions.cpp src/generation/SearchWordCollector.cpp
    src/components/album/PhotoAlbumDefinitionFile.cpp src/components/album/InspectorPhotoAlbum_settings1.cpp
    src/translator/PhraseModel.cpp src/translator/XliffHandler.cpp src/translator/XliffWriter.cpp
    src/swf/swft_import_ttf.cpp src/help/HelpSourceCompiler.cpp)
list(TRANSFORM QV_UNITY_ALONE PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${QV_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# Scanners are generated from their rule files (src/**/*.re) at build time, into the build tree.
find_program(RE2C_EXECUTABLE re2c REQUIRED)
file(GLOB_RECURSE QV_SCANNER_RULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.re)
foreach(rules ${QV_SCANNER_RULES})
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${rules})
  string(REGEX REPLACE "\\.re$" ".cpp" generated ${CMAKE_BINARY_DIR}/generated/${relative})
  get_filename_component(generated_dir ${generated} DIRECTORY)
  add_custom_command(OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_dir}
    COMMAND ${RE2C_EXECUTABLE} -W --no-generation-date -o ${generated} ${rules}
    DEPENDS ${rules}
    COMMENT "Generating scanner ${relative}"
    VERBATIM)
  set_source_files_properties(${generated} PROPERTIES GENERATED TRUE SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
  target_sources(quorvastelle_lib PRIVATE ${generated})
endforeach()
set(QV_QT_LIBS)
foreach(c ${QV_QT_COMPONENTS})
  if(NOT c STREQUAL "Test")
    list(APPEND QV_QT_LIBS Qt6::${c})
  endif()
endforeach()
target_link_libraries(quorvastelle_lib PUBLIC ${QV_QT_LIBS})
# Scaled JPEG decoding for thumbnails.
find_package(JPEG REQUIRED)
target_link_libraries(quorvastelle_lib PRIVATE JPEG::JPEG)
# The FTP client of publishing.
find_package(CURL REQUIRED)
# OpenSSL, which libcurl runs TLS on, keeps the data connections' TLS sessions resumable.
find_package(OpenSSL REQUIRED)
target_link_libraries(quorvastelle_lib PRIVATE CURL::libcurl OpenSSL::SSL)
# Zip archives of site backups.
find_package(QuaZip-Qt6 REQUIRED)
target_link_libraries(quorvastelle_lib PUBLIC QuaZip::QuaZip)
target_compile_definitions(quorvastelle_lib PUBLIC QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING)
target_precompile_headers(quorvastelle_lib PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
target_compile_options(quorvastelle_lib PRIVATE -Wall -Wextra)
set_target_properties(quorvastelle_lib PROPERTIES OUTPUT_NAME quorvastelle)

add_executable(quorvastelle ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(quorvastelle PRIVATE quorvastelle_lib)
set_target_properties(quorvastelle PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  BUILD_RPATH ${CMAKE_BINARY_DIR})
set_target_properties(quorvastelle_lib PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The program's folder is its data folder: "datas/..." resolves beside the executable,
# so the shipped data/ tree is copied there.
add_custom_target(copy_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}
  COMMENT "Copying the data folder")
add_dependencies(quorvastelle copy_data)
# The visit counter services ship enciphered: the plain definition lives outside data/ and
# is enciphered into the data folder after the copy.
set(QV_COUNTER_SERVICE_KEY "paper_lanterns" CACHE STRING "Key of the enciphered visit counter services")
add_executable(qv_encipher_file ${CMAKE_SOURCE_DIR}/tools/encipher_file.cpp ${CMAKE_SOURCE_DIR}/src/records/AesCipher.cpp)
target_include_directories(qv_encipher_file PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(qv_encipher_file PRIVATE Qt6::Core)
set(QV_COUNTER_SERVICES ${CMAKE_BINARY_DIR}/datas/products/visit_counter.custom)
add_custom_command(OUTPUT ${QV_COUNTER_SERVICES}
  COMMAND $<TARGET_FILE:qv_encipher_file> ${CMAKE_SOURCE_DIR}/tools/products/visit_counter.xml
          ${QV_COUNTER_SERVICES} ${QV_COUNTER_SERVICE_KEY}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/products/visit_counter.xml qv_encipher_file
  COMMENT "Enciphering the visit counter services"
  VERBATIM)
add_custom_target(qv_counter_services ALL DEPENDS ${QV_COUNTER_SERVICES})
add_dependencies(qv_counter_services copy_data)
add_dependencies(quorvastelle qv_counter_services)
# SWF record classes are generated from their field tables (src/swf/records/*.toml)
# at build time, into the build tree.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
set(QV_SWF_GENERATOR ${CMAKE_SOURCE_DIR}/scripts/swf_records.py)
file(GLOB QV_SWF_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/swf/records/*.toml)
set(QV_SWF_GENERATED)
foreach(table ${QV_SWF_TABLES})
  get_filename_component(stem ${table} NAME_WE)
  list(APPEND QV_SWF_GENERATED ${CMAKE_BINARY_DIR}/generated/swf/records/${stem}.h
                               ${CMAKE_BINARY_DIR}/generated/swf/records/${stem}.cpp)
endforeach()
add_custom_command(OUTPUT ${QV_SWF_GENERATED}
  COMMAND ${Python3_EXECUTABLE} ${QV_SWF_GENERATOR} ${CMAKE_BINARY_DIR}/generated ${QV_SWF_TABLES}
  DEPENDS ${QV_SWF_TABLES} ${QV_SWF_GENERATOR}
  COMMENT "Generating SWF record classes"
  VERBATIM)
# Each generated file defines the same registry names: they compile one by one.
set_source_files_properties(${QV_SWF_GENERATED} PROPERTIES GENERATED TRUE SKIP_AUTOMOC ON SKIP_AUTOUIC ON
                           SKIP_UNITY_BUILD_INCLUSION ON)
add_custom_target(qv_swf_records DEPENDS ${QV_SWF_GENERATED})
add_dependencies(quorvastelle_lib qv_swf_records)
target_sources(quorvastelle_lib PRIVATE ${QV_SWF_GENERATED})
target_include_directories(quorvastelle_lib PUBLIC ${CMAKE_BINARY_DIR}/generated)
find_package(LibXml2 REQUIRED)
find_package(LibXslt REQUIRED)
find_package(ZLIB REQUIRED)
target_link_libraries(quorvastelle_lib PUBLIC LibXml2::LibXml2 LibXslt::LibXslt LibXslt::LibExslt PRIVATE ZLIB::ZLIB)
