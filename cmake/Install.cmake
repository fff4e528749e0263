# "cmake --install" lays the program out as a desktop program: the program in bin/, its library
# in a private folder, its data folder (shipped data, compiled translations, manual and site
# scripts) in share/quorvastelle/, where the program looks when no data lies beside it, and the
# desktop entry and icon where the desktop looks for them.
include(GNUInstallDirs)
set(QV_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/quorvastelle)
set(QV_INSTALL_DATADIR share/quorvastelle)

file(RELATIVE_PATH QV_PROGRAM_TO_LIBRARY ${CMAKE_INSTALL_PREFIX}/bin ${CMAKE_INSTALL_PREFIX}/${QV_INSTALL_LIBDIR})
set_target_properties(quorvastelle PROPERTIES INSTALL_RPATH "$ORIGIN/${QV_PROGRAM_TO_LIBRARY}")
install(TARGETS quorvastelle RUNTIME DESTINATION bin)
install(TARGETS quorvastelle_lib LIBRARY DESTINATION ${QV_INSTALL_LIBDIR} NAMELINK_SKIP)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${QV_INSTALL_DATADIR})
# What the build adds to the data folder, each file at its place in it. Only these: the build's
# own data folder also holds what the tests and the program left there.
function(qv_install_built kind)
  foreach(built ${ARGN})
    file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${built})
    get_filename_component(folder ${relative} DIRECTORY)
    install(${kind} ${built} DESTINATION ${QV_INSTALL_DATADIR}/${folder})
  endforeach()
endfunction()
qv_install_built(FILES ${qv_translations_OUTPUTS} ${QV_QT_QMS} ${QV_REFERENCES} ${QV_MANUAL_OUTPUTS}
                 ${QV_COUNTER_SERVICES} ${QV_RUNTIME_OUTPUTS})
set(QV_MANUAL_TOOL_COPIES)
foreach(tool ${QV_MANUAL_TOOLS})
  get_filename_component(name ${tool} NAME)
  list(APPEND QV_MANUAL_TOOL_COPIES ${QV_MANUAL_DIR}/bin/${name})
endforeach()
qv_install_built(PROGRAMS ${QV_MANUAL_TOOL_COPIES})

install(FILES ${CMAKE_SOURCE_DIR}/resources/images/quorva_app.png
        DESTINATION share/icons/hicolor/64x64/apps RENAME quorvastelle.png)
# The entry names the program by its installed path, known only once the prefix is.
install(CODE "set(QV_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/cmake/quorvastelle.desktop.in\")
set(QV_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/install-staging\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)
