# Writes SCRIPT to OUTPUT with its "@KX_PRIVATE_STATE@" line replaced by the shared PHP of
# STATE (without that file's opening tag).
file(READ "${SCRIPT}" text)
file(READ "${STATE}" state)
string(REGEX REPLACE "^<\\?php\n" "" state "${state}")
string(FIND "${text}" "// @KX_PRIVATE_STATE@\n" at)
if(at LESS 0)
  message(FATAL_ERROR "${SCRIPT} has no place for the private state")
endif()
string(REPLACE "// @KX_PRIVATE_STATE@\n" "${state}" text "${text}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
