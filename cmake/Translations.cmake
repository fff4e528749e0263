# Interface translation catalogues: the program's own .ts sources compiled to .qm, and Qt's
# own catalogues for the same languages, all in the folder the program reads them from
# ("datas/languages/" under its working folder, the build folder).
set(QV_LANGUAGES_DIR ${CMAKE_BINARY_DIR}/datas/languages)
get_target_property(QV_LRELEASE Qt6::lrelease IMPORTED_LOCATION)
get_target_property(QV_LCONVERT Qt6::lconvert IMPORTED_LOCATION)
set(QV_QT_TRANSLATIONS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})

# Compiles each .ts into out_dir under the same base name; the target builds with ALL, and
# <target>_OUTPUTS lists the catalogues it makes.
function(qv_compile_catalogues target out_dir)
  set(qms)
  foreach(ts ${ARGN})
    get_filename_component(base ${ts} NAME_WE)
    set(qm ${out_dir}/${base}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${QV_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND qms ${qm})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${qms})
  set(${target}_OUTPUTS ${qms} PARENT_SCOPE)
endfunction()

file(GLOB QV_APP_TS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
qv_compile_catalogues(qv_translations ${QV_LANGUAGES_DIR} ${QV_APP_TS})

# Qt's catalogues for every language the program offers: qt_<code>.qm made self-contained
# from Qt's base catalogue (Debian's qt_<code>.qm only points at module catalogues), and qt_help_<code>.qm.
set(QV_QT_QMS)
foreach(ts ${QV_APP_TS})
  get_filename_component(base ${ts} NAME_WE)
  if(base MATCHES "^app_(.+)$")
    set(code ${CMAKE_MATCH_1})
    if(EXISTS ${QV_QT_TRANSLATIONS}/qtbase_${code}.qm)
      add_custom_command(OUTPUT ${QV_LANGUAGES_DIR}/qt_${code}.qm
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_LANGUAGES_DIR}
        COMMAND ${QV_LCONVERT} -i ${QV_QT_TRANSLATIONS}/qtbase_${code}.qm -o ${QV_LANGUAGES_DIR}/qt_${code}.qm
        DEPENDS ${QV_QT_TRANSLATIONS}/qtbase_${code}.qm VERBATIM)
      list(APPEND QV_QT_QMS ${QV_LANGUAGES_DIR}/qt_${code}.qm)
    endif()
    if(EXISTS ${QV_QT_TRANSLATIONS}/qt_help_${code}.qm)
      add_custom_command(OUTPUT ${QV_LANGUAGES_DIR}/qt_help_${code}.qm
        COMMAND ${CMAKE_COMMAND} -E copy ${QV_QT_TRANSLATIONS}/qt_help_${code}.qm ${QV_LANGUAGES_DIR}/
        DEPENDS ${QV_QT_TRANSLATIONS}/qt_help_${code}.qm VERBATIM)
      list(APPEND QV_QT_QMS ${QV_LANGUAGES_DIR}/qt_help_${code}.qm)
    endif()
  endif()
endforeach()
add_custom_target(qv_qt_translations ALL DEPENDS ${QV_QT_QMS})

# Catalogues that the tests load, built beside the test programs, also packed as a binary
# resource file so that loading from Qt resources can be tested.
file(GLOB QV_TEST_TS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/data/languages/*.ts)
if(QV_TEST_TS)
  set(QV_TEST_LANGUAGES_DIR ${CMAKE_BINARY_DIR}/tests/languages)
  qv_compile_catalogues(qv_test_translations ${QV_TEST_LANGUAGES_DIR} ${QV_TEST_TS})
  set(QV_TEST_QRC_FILES)
  set(QV_TEST_QMS)
  foreach(ts ${QV_TEST_TS})
    get_filename_component(base ${ts} NAME_WE)
    string(APPEND QV_TEST_QRC_FILES "<file>languages/${base}.qm</file>")
    list(APPEND QV_TEST_QMS ${QV_TEST_LANGUAGES_DIR}/${base}.qm)
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tests/languages.qrc
       CONTENT "<RCC><qresource prefix=\"/\">${QV_TEST_QRC_FILES}</qresource></RCC>\n")
  get_target_property(QV_RCC Qt6::rcc IMPORTED_LOCATION)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/tests/languages.rcc
    COMMAND ${QV_RCC} --binary ${CMAKE_BINARY_DIR}/tests/languages.qrc -o ${CMAKE_BINARY_DIR}/tests/languages.rcc
    DEPENDS ${QV_TEST_QMS} ${CMAKE_BINARY_DIR}/tests/languages.qrc VERBATIM)
  add_custom_target(qv_test_translations_rcc ALL DEPENDS ${CMAKE_BINARY_DIR}/tests/languages.rcc)
endif()

# The translation editor's reference catalogues ("datas/languages/references/"): the program's
# own sources, and Qt's help texts as sources made from Debian's compiled catalogues. Debian's
# English help catalogue is empty, so the English template comes from another language's with
# its translations dropped. The "dalvorinthe_" template is shipped in data/.
set(QV_REFERENCES_DIR ${QV_LANGUAGES_DIR}/references)
set(QV_REFERENCES)
set(QV_HELP_TEMPLATE_QM)
foreach(ts ${QV_APP_TS})
  get_filename_component(base ${ts} NAME_WE)
  if(base MATCHES "^(app|web)_")
    add_custom_command(OUTPUT ${QV_REFERENCES_DIR}/${base}.ts
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_REFERENCES_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy ${ts} ${QV_REFERENCES_DIR}/${base}.ts
      DEPENDS ${ts} VERBATIM)
    list(APPEND QV_REFERENCES ${QV_REFERENCES_DIR}/${base}.ts)
  endif()
  set(code "")
  if(base MATCHES "^app_(.+)$")
    set(code ${CMAKE_MATCH_1})
  endif()
  set(qm ${QV_QT_TRANSLATIONS}/qt_help_${code}.qm)
  if(code AND NOT code STREQUAL "en" AND EXISTS ${qm})
    if(NOT QV_HELP_TEMPLATE_QM)
      set(QV_HELP_TEMPLATE_QM ${qm})
    endif()
    add_custom_command(OUTPUT ${QV_REFERENCES_DIR}/qt_help_${code}.ts
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_REFERENCES_DIR}
      COMMAND ${QV_LCONVERT} -target-language ${code} -i ${qm} -o ${QV_REFERENCES_DIR}/qt_help_${code}.ts
      DEPENDS ${qm} VERBATIM)
    list(APPEND QV_REFERENCES ${QV_REFERENCES_DIR}/qt_help_${code}.ts)
  endif()
endforeach()
if(QV_HELP_TEMPLATE_QM)
  add_custom_command(OUTPUT ${QV_REFERENCES_DIR}/qt_help_en.ts
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_REFERENCES_DIR}
    COMMAND ${QV_LCONVERT} -drop-translations -target-language en -i ${QV_HELP_TEMPLATE_QM}
            -o ${QV_REFERENCES_DIR}/qt_help_en.ts
    DEPENDS ${QV_HELP_TEMPLATE_QM} VERBATIM)
  list(APPEND QV_REFERENCES ${QV_REFERENCES_DIR}/qt_help_en.ts)
endif()
add_custom_target(qv_reference_translations ALL DEPENDS ${QV_REFERENCES})
add_dependencies(qv_reference_translations copy_data)
