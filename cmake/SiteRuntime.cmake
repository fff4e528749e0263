# The generated sites' script library: files shared by several library scripts have one
# source in runtime/, and the build assembles the scripts that the pages load from them
# into the data folder beside the program.
set(QV_RUNTIME_DIR ${CMAKE_SOURCE_DIR}/runtime)
set(QV_RUNTIME_OUT ${CMAKE_BINARY_DIR}/datas/resources_project/file_resources)

# Each entry: the script's path in the library folder, "|", then its parts in order. Sites made
# before get a changed script only under a raised number (QV_RUNTIME_VERSIONS below); the test
# model_tst_SiteScriptDigests fails while a script's bytes changed and its number did not.
set(QV_RUNTIME_SCRIPTS
  "common/js/dalvorinthe.js|flash_page.js,flash_detect.js,md5.js,password.js,swfobject.js"
  "lite/core/dalvorinthe_m.js|core.js,form.js,flash_detect.js"
  "lite/dynmenu/kx_dynmenu.js|dynmenu.js"
  "lite/emarket/dialog/kx_dlg_emarket.js|md5.js,market_dialog.js"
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
# The site's PHP scripts share one source for their private state (runtime/php/private_state.php),
# put in place of each script's "@KX_PRIVATE_STATE@" line. Each entry: the output below the
# build folder, "|", the script's source in runtime/php. The blog ships under its two names.
# A change of private_state.php changes all four: the blog's number below, the order form's
# content version (MarketPrintForm::contentVersion) and the form script's (FormPostScriptFile) rise.
set(QV_RUNTIME_PHP
  "datas/resources_project/file_resources/lite/blog/php/kx_dyn_blog.php|blog.php"
  "datas/resources_project/file_resources/bloglike/php/tessablog.php|blog.php"
  "datas/resources_project/market_print_form/vrenk_market_print_form.php|market_print_form.php"
  "datas/resources_project/form_post/vrenk_form_post.php|form_post.php")
set(QV_PRIVATE_STATE ${QV_RUNTIME_DIR}/php/private_state.php)
foreach(entry ${QV_RUNTIME_PHP})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 target)
  list(GET fields 1 script)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${target}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_BINARY_DIR}/${target} -DSCRIPT=${QV_RUNTIME_DIR}/php/${script}
            -DSTATE=${QV_PRIVATE_STATE} -P ${QV_RUNTIME_DIR}/assemble_php.cmake
    DEPENDS ${QV_RUNTIME_DIR}/php/${script} ${QV_PRIVATE_STATE} ${QV_RUNTIME_DIR}/assemble_php.cmake
    COMMENT "Assembling site script ${target}"
    VERBATIM)
  list(APPEND QV_RUNTIME_OUTPUTS ${CMAKE_BINARY_DIR}/${target})
endforeach()
add_custom_target(site_runtime ALL DEPENDS ${QV_RUNTIME_OUTPUTS})
add_dependencies(site_runtime copy_data)
add_dependencies(quorvastelle site_runtime)

# Library files that existing sites must get again: each also ships as its numbered copy
# ("name@N.ext"), which a project follows and its next publication sends. Each entry: the file's
# path in the library folder, "|", then its number; a change that sites need raises the number.
set(QV_RUNTIME_VERSIONS
  "lite/core/dalvorinthe_m.js|1"
  "lite/emarket/dialog/kx_dlg_emarket.js|3"
  "lite/blog/kx_blog.js|2"
  "lite/blog/php/kx_dyn_blog.php|8"
  "bloglike/php/tessablog.php|8")

set(QV_RUNTIME_COPIES)
foreach(entry ${QV_RUNTIME_VERSIONS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 path)
  list(GET fields 1 number)
  if(EXISTS ${CMAKE_SOURCE_DIR}/data/datas/resources_project/file_resources/${path})
    set(source ${CMAKE_SOURCE_DIR}/data/datas/resources_project/file_resources/${path})
  else()
    set(source ${QV_RUNTIME_OUT}/${path})
  endif()
  get_filename_component(folder ${path} DIRECTORY)
  get_filename_component(base ${path} NAME_WLE)
  get_filename_component(extension ${path} LAST_EXT)
  set(copy ${QV_RUNTIME_OUT}/${folder}/${base}@${number}${extension})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    DEPENDS ${source}
    COMMENT "Numbered copy of ${path}"
    VERBATIM)
  list(APPEND QV_RUNTIME_COPIES ${copy})
endforeach()
add_custom_target(site_runtime_copies ALL DEPENDS ${QV_RUNTIME_COPIES})
add_dependencies(site_runtime_copies site_runtime)
# A build folder used before keeps no copy under any other number, higher or lower, that a fresh
# build lacks: every build removes them.
string(REPLACE ";" "," joined_copies "${QV_RUNTIME_COPIES}")
add_custom_target(site_runtime_only_current_copies ALL
  COMMAND ${CMAKE_COMMAND} -DCOPIES=${joined_copies} -P ${QV_RUNTIME_DIR}/keep_copies.cmake
  COMMENT "Keeping only the current numbered copies of the library files"
  VERBATIM)
add_dependencies(site_runtime_only_current_copies site_runtime_copies)
add_dependencies(quorvastelle site_runtime_only_current_copies)
list(APPEND QV_RUNTIME_OUTPUTS ${QV_RUNTIME_COPIES})

# The form's script is the program's own code, not data a user may change: its assembled text is
# compiled into the library, so that writing a form never depends on where the data folder is.
set(QV_FORM_SCRIPT ${CMAKE_BINARY_DIR}/datas/resources_project/form_post/vrenk_form_post.php)
set_source_files_properties(${QV_FORM_SCRIPT} PROPERTIES GENERATED TRUE)
qt_add_resources(quorvastelle_lib "site_scripts" PREFIX "/site"
  BASE ${CMAKE_BINARY_DIR}/datas/resources_project FILES ${QV_FORM_SCRIPT})
