# Run by "cmake --install": writes the desktop entry with the installed program's path.
set(program "${CMAKE_INSTALL_PREFIX}/bin/quorvastelle")
# The desktop entry's own escapes: "%" for field codes, then the quoting of a path with blanks
# or other reserved characters, whose backslashes the entry's string syntax doubles again.
string(REPLACE "%" "%%" exec "${program}")
if(NOT exec MATCHES "^[A-Za-z0-9/._+%-]+$")
  string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\\\"" exec "${exec}")
  string(REPLACE "`" "\\\\`" exec "${exec}")
  string(REPLACE "$" "\\\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
file(READ "${QV_DESKTOP_TEMPLATE}" entry)
string(REPLACE "@QV_EXEC@" "${exec}" entry "${entry}")
file(WRITE "${QV_DESKTOP_STAGING}/quorvastelle.desktop" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${QV_DESKTOP_STAGING}/quorvastelle.desktop")
