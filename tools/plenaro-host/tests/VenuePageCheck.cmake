# Runs the session SCRIPT in a window of SIZE, which saves OUT/venue-page-NAME.prj for each NAME of
# NAMES and previews its calculations print-out in OUT/venue-page-NAME-session; then prints each
# project with the program's own `print` and passes when its venue page is the session's, pixel for
# pixel. The two pages are written by the same PNG writer, so the same pixels are the same bytes.
set(host ${COMMAND} --config-dir ${CONFIG})
foreach(name IN LISTS NAMES)
  file(REMOVE_RECURSE ${OUT}/venue-page-${name}-session ${OUT}/venue-page-${name}-host)
  file(REMOVE ${OUT}/venue-page-${name}.prj)
endforeach()
execute_process(COMMAND ${host} session ${SCRIPT} --size ${SIZE} RESULT_VARIABLE result OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the session ended with ${result}:\n${out}${err}")
endif()
foreach(name IN LISTS NAMES)
  set(project ${OUT}/venue-page-${name}.prj)
  # The fixture holds a result: area textures in 3D, the graph's curves in 2D.
  file(READ ${project} text)
  if(NOT text MATCHES "TexturePoints=|<Curve")
    message(FATAL_ERROR "${project} holds no SPL result")
  endif()
  execute_process(COMMAND ${host} print ${project} --document calculations --preview ${OUT}/venue-page-${name}-host
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "print of ${project} ended with ${result}:\n${out}${err}")
  endif()
  set(session ${OUT}/venue-page-${name}-session/page-1.png)
  set(printed ${OUT}/venue-page-${name}-host/page-1.png)
  file(SHA256 ${session} a)
  file(SHA256 ${printed} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "the venue page printed by the host, ${printed}, is not the session's, ${session}")
  endif()
  message(STATUS "${name}: the venue page is the session's")
endforeach()
