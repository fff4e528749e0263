# Removes every numbered copy ("name@<anything>.ext") of the library files but the ones COPIES
# names (a comma-separated list of paths "folder/name@N.ext"): a build folder used before keeps
# no copy under a number that the sources no longer give, which the program would follow as the
# newest.
string(REPLACE "," ";" copies "${COPIES}")
foreach(copy ${copies})
  if(NOT copy MATCHES "^(.*)/([^/@]+)@[^/@]*(\\.[^/.@]*)$")
    message(FATAL_ERROR "${copy} is no numbered copy")
  endif()
  file(GLOB found LIST_DIRECTORIES true "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}@*${CMAKE_MATCH_3}")
  foreach(other ${found})
    if(NOT other STREQUAL copy)
      file(REMOVE_RECURSE "${other}")
    endif()
  endforeach()
endforeach()
