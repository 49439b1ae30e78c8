# Runs every command that writes JSON on the samples (HOST with the settings folder CONFIG; EXAMPLES the
# samples, WORK a folder for what they write) and a session on the array sample, and passes when the
# outputs speak one vocabulary: every top-level object carries the same integer "formatVersion", no key
# is one of the spellings the vocabulary replaced, a name shared by several outputs (the project's, a
# class's, a group's) stands under one key wherever it appears, and the values the rigging report, the
# project report and the session's state share stand under the same key with the same value.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/OutputLines.cmake)
set(q4nc ${EXAMPLES}/q4nc-array.prj)
set(userPatch ${EXAMPLES}/q4nd-mixed-user-patch.prj)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/session.txt "MainScreenView.loadProject \"${q4nc}\"\n")

# Each command's words, one command a line; "|" parts the words.
set(commands
  "info|${q4nc}|--json"
  "new|${WORK}/new.prj|--json"
  "resave|${q4nc}|${WORK}/resaved.prj|--json"
  "add-group|${q4nc}|Q4NCSpeakerArray|${WORK}/added.prj|--cabinets|8|--json"
  "mech|${EXAMPLES}/q4nc-grid-12.chain|--json"
  "spl|${q4nc}|--json"
  "spl|${q4nc}|--band|500|2000|--json"
  "vspl|${q4nc}|--freq|1000|--json"
  "spl-anim|${q4nc}|--from|1000|--to|2000|--per-octave|1|--json"
  "vspl-anim|${q4nc}|--from|1000|--to|2000|--per-octave|1|--json"
  "polar|${q4nc}|--freq|1000|--plane|h|--json"
  "sfr|${q4nc}|--point|20,5|--json"
  "rigging|${q4nc}|--json"
  "rigging|${EXAMPLES}/q4nc-stack.prj|--json"
  "printer|--json"
  "print-test|${q4nc}|--preview|${WORK}/test-pages|--json"
  "print|${q4nc}|--document|patch|--preview|${WORK}/patch-pages|--json"
  "print|${q4nc}|--document|rigging|--preview|${WORK}/rigging-pages|--json"
  "print|${q4nc}|--document|calculations|--preview|${WORK}/calculation-pages|--json"
  "print-block|${q4nc}|speaker|${WORK}/speaker.png|--splay|--json"
  "print-block|${q4nc}|area|${WORK}/area.png|--json"
  "print-block|${userPatch}|controller|${WORK}/controller.png|--patch-conf|1|--controller|1|--json"
  "venue-view|${q4nc}|${WORK}/venue.png|--size|200x150|--pick|150,40|--json"
  "patch-view|${q4nc}|${WORK}/patch|--json"
  "rigging-view|${q4nc}|${WORK}/rigging|--size|200x150|--json"
  "rigging-view|--list"
  "session|${WORK}/session.txt|--json")

# The spellings the vocabulary replaced, and the keys of objects that are not its own: a session line's
# outputs (the presenters' parameter names), a refusal's (the line's arguments), the rows a block drew.
set(banned safetyLavel cogPositionOK arrayMass gridFrontPickPointVal gridFrontPickPointSF gridRearPickPointVal
  gridRearPickPointSF cabFrontLinksVal cabFrontLinksSF cabRearLinksVal cabRearLinksSF cabFrontLinks cabRearLinks
  gridFrontPickPoint gridRearPickPoint avrSpl image venue class defaultConfiguration relHumidity staticPres
  preDefCustSetting splayIndex shownName moduleCount patchConfClass singlePatch inputLevel minAmplDb maxAmplDb
  meteo speakers)
set(foreign outputs refusal rows list globalsNull gridViews sideViews)
# A name the outputs share and the one key it stands under.
set(shared "q4nc-array=projectName" "Q4NCSpeakerArray=classType" "Main centre=name" "New area=name"
  "Q4NCArrayPatchConf=classType")

set_property(GLOBAL PROPERTY version none)
# Records every key of `json` (reached by `where`) and each text value by its key, skipping what the
# vocabulary does not name.
function(walk json where)
  string(JSON type TYPE "${json}")
  if(type STREQUAL "ARRAY")
    string(JSON n LENGTH "${json}")
    if(n EQUAL 0)
      return()
    endif()
    string(JSON first TYPE "${json}" 0)
    if(NOT first MATCHES "^(OBJECT|ARRAY)$")
      return()
    endif()
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON item GET "${json}" ${i})
      walk("${item}" "${where}[${i}]")
    endforeach()
  elseif(type STREQUAL "OBJECT")
    string(JSON n LENGTH "${json}")
    if(n EQUAL 0)
      return()
    endif()
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON key MEMBER "${json}" ${i})
      if(key IN_LIST banned)
        message(FATAL_ERROR "${where}: the replaced key \"${key}\"")
      endif()
      if(key IN_LIST foreign)
        continue()
      endif()
      string(JSON valueType TYPE "${json}" "${key}")
      string(JSON value GET "${json}" "${key}")
      if(valueType MATCHES "^(OBJECT|ARRAY)$")
        walk("${value}" "${where}.${key}")
      elseif(valueType STREQUAL "STRING")
        foreach(pair IN LISTS shared)
          string(REPLACE "=" ";" kv "${pair}")
          list(GET kv 0 name)
          list(GET kv 1 want)
          if(value STREQUAL name AND NOT key STREQUAL want)
            message(FATAL_ERROR "${where}.${key}: \"${name}\" stands under \"${key}\", elsewhere under \"${want}\"")
          endif()
        endforeach()
      endif()
    endforeach()
  endif()
endfunction()

# A top-level object: its version, then its keys.
function(check object where)
  string(JSON v ERROR_VARIABLE missing GET "${object}" formatVersion)
  string(JSON t ERROR_VARIABLE missing TYPE "${object}" formatVersion)
  if(missing OR NOT t STREQUAL "NUMBER" OR NOT v MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${where}: no integer \"formatVersion\":\n${object}")
  endif()
  get_property(seen GLOBAL PROPERTY version)
  if(seen STREQUAL "none")
    set_property(GLOBAL PROPERTY version ${v})
  elseif(NOT seen EQUAL v)
    message(FATAL_ERROR "${where}: \"formatVersion\" ${v}, elsewhere ${seen}")
  endif()
  walk("${object}" "${where}")
endfunction()

foreach(command IN LISTS commands)
  string(REPLACE "|" ";" words "${command}")
  list(GET words 0 name)
  execute_process(COMMAND ${HOST} --config-dir ${CONFIG} ${words} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${command} failed (${result}):\n${out}${err}")
  endif()
  if(name STREQUAL "session")
    # One object a line; the first after loading holds the state the rigging and project reports are
    # compared with.
    set(n 0)
    while(NOT out STREQUAL "")
      plenaro_pop_line(line out)
      check("${line}" "session object ${n}")
      if(n EQUAL 1)
        string(JSON state GET "${line}" state)
      endif()
      math(EXPR n "${n} + 1")
    endwhile()
  else()
    check("${out}" "${name}")
    if(command STREQUAL "rigging|${q4nc}|--json")
      string(JSON rigging GET "${out}" speakerArrays 0)
    elseif(name STREQUAL "info")
      string(JSON info GET "${out}" speakerGroups 0)
      string(JSON infoMeteo GET "${out}" meteoData)
    elseif(command MATCHES "--document\\|patch")
      string(JSON printedConf GET "${out}" selected)
    endif()
  endif()
endforeach()

# The same key with the same value in two outputs: the keys after `a` and `b` of both objects.
function(same what a b)
  foreach(key IN LISTS ARGN)
    string(JSON x ERROR_VARIABLE noA GET "${a}" ${key})
    string(JSON y ERROR_VARIABLE noB GET "${b}" ${key})
    if(noA OR noB OR NOT x STREQUAL y)
      message(FATAL_ERROR "${what}: \"${key}\" is \"${x}\" (${noA}) and \"${y}\" (${noB})")
    endif()
  endforeach()
endfunction()
string(JSON stateRigging GET "${state}" rigging 0)
string(JSON mechanics GET "${state}" speakerPanel 0 mechanics)
string(JSON panel GET "${state}" speakerPanel 0)
string(JSON stateMeteo GET "${state}" project meteoData)
# The air data stands once in the state, the project's; the analyses add only what the panel shows beside it.
string(JSON panelMeteo GET "${state}" analyses meteoData)
string(JSON panelMeteoKeys LENGTH "${panelMeteo}")
string(JSON custom ERROR_VARIABLE noCustom GET "${panelMeteo}" custom)
string(JSON kPa ERROR_VARIABLE noKPa GET "${panelMeteo}" kPa)
if(NOT panelMeteoKeys EQUAL 2 OR noCustom OR noKPa)
  message(FATAL_ERROR "the state's analyses repeat the project's air data: ${panelMeteo}")
endif()
string(JSON stateConf GET "${state}" patchConf)
same("rigging and the session's rigging" "${rigging}" "${stateRigging}" index classType gridType gridPosition
  usingLiftingBar liftingBarPosition liftingBarPickPointsNo nearestHole safetyLevel mass frontPickPointLoad
  rearPickPointLoad actualAngle)
same("rigging and the session's speaker panel" "${rigging}" "${mechanics}" frontLinksLoad frontLinksSF
  rearLinksLoad rearLinksSF frontPickPointLoad frontPickPointSF rearPickPointLoad rearPickPointSF cogPositionOk)
same("rigging and the session's speaker panel" "${rigging}" "${panel}" index)
string(JSON riggingCabinet GET "${rigging}" cabinets 0)
string(JSON panelCabinet GET "${panel}" cabinets 0)
same("rigging and the session's cabinets" "${riggingCabinet}" "${panelCabinet}" splayAngleIndex)
same("info and rigging" "${info}" "${rigging}" index classType name cabinetsSize)
same("info and the session's meteorological data" "${infoMeteo}" "${stateMeteo}" enabled temperature humidity
  pressure setting)
same("print and the session's patch configuration" "${printedConf}" "${stateConf}" classType name predefined
  controllerCount)
get_property(v GLOBAL PROPERTY version)
list(LENGTH commands count)
message(STATUS "${count} commands speak one vocabulary, format version ${v}")
