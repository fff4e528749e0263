# The generated sites' script library: files shared by several library scripts have one
# source in runtime/, and the build assembles the scripts that the pages load from them
# into the data folder beside the program.
set(QV_RUNTIME_DIR ${CMAKE_SOURCE_DIR}/runtime)
set(QV_RUNTIME_OUT ${CMAKE_BINARY_DIR}/datas/resources_project/file_resources)

# Each entry: the script's path in the library folder, "|", then its parts in order. A numbered
# copy ("name@N.js") is how sites made before get a changed script at their next publication:
# raise N when they must.
set(QV_RUNTIME_SCRIPTS
  "common/js/dalvorinthe.js|flash_page.js,flash_detect.js,md5.js,password.js,swfobject.js"
  "lite/core/dalvorinthe_m.js|core.js,form.js,flash_detect.js"
  "lite/dynmenu/kx_dynmenu.js|dynmenu.js"
  "lite/emarket/dialog/kx_dlg_emarket.js|md5.js,market_dialog.js"
  "lite/emarket/dialog/kx_dlg_emarket@1.js|md5.js,market_dialog.js"
  "lite/md5/kx_md5.js|md5.js,password.js"
  "lite/swfobject/kx_swfobject.js|swfobject.js")

set(QV_RUNTIME_OUTPUTS)
foreach(entry ${QV_RUNTIME_SCRIPTS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 target)
  list(GET fields 1 part_names)
  string(REPLACE "," ";" parts "${part_names}")
  set(part_paths)
  foreach(part ${parts})
    list(APPEND part_paths ${QV_RUNTIME_DIR}/${part})
  endforeach()
  string(REPLACE ";" "," joined "${part_paths}")
  add_custom_command(OUTPUT ${QV_RUNTIME_OUT}/${target}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${QV_RUNTIME_OUT}/${target} -DPARTS=${joined}
            -P ${QV_RUNTIME_DIR}/assemble.cmake
    DEPENDS ${part_paths} ${QV_RUNTIME_DIR}/assemble.cmake
    COMMENT "Assembling site script ${target}"
    VERBATIM)
  list(APPEND QV_RUNTIME_OUTPUTS ${QV_RUNTIME_OUT}/${target})
endforeach()
add_custom_target(site_runtime ALL DEPENDS ${QV_RUNTIME_OUTPUTS})
add_dependencies(site_runtime copy_data)
add_dependencies(quorvastelle site_runtime)
