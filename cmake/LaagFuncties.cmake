# The machinery of the layer table (cmake/Lagen.cmake): rows, the folders a
# folder may include, the row a file belongs to, and the build steps that
# check every folder. The first three also serve the check itself, which runs
# in script mode.
include_guard(GLOBAL)

set(ORMITRA_LAGEN "")
macro(ormitra_laag map)
  list(APPEND ORMITRA_LAGEN "${map}")
  set("ORMITRA_LAAG_${map}" ${ARGN})
endmacro()

# Folders below a row that the row may still not include (it reaches them
# only through a folder between), and single headers of a folder it may
# include that it may still not include.
macro(ormitra_laag_zonder map)
  set("ORMITRA_LAAG_ZONDER_${map}" ${ARGN})
endmacro()

# The folders a folder may include: itself and everything below it, but for
# the folders its row is without.
function(ormitra_laag_onder map uit)
  set(gezien "${map}")
  set(open ${ORMITRA_LAAG_${map}})
  while(open)
    list(POP_FRONT open m)
    if(NOT m IN_LIST gezien)
      list(APPEND gezien "${m}")
      list(APPEND open ${ORMITRA_LAAG_${m}})
    endif()
  endwhile()
  if(ORMITRA_LAAG_ZONDER_${map})
    list(REMOVE_ITEM gezien ${ORMITRA_LAAG_ZONDER_${map}})
  endif()
  set(${uit} "${gezien}" PARENT_SCOPE)
endfunction()

# The row of a file named relative to the root: the longest folder of the
# table that holds it, empty for a file outside them.
function(ormitra_laag_van naam uit)
  set(beste "")
  foreach(m IN LISTS ORMITRA_LAGEN)
    string(LENGTH "${m}/" n)
    string(LENGTH "${beste}" nb)
    string(SUBSTRING "${naam}" 0 ${n} begin)
    if(begin STREQUAL "${m}/" AND n GREATER nb)
      set(beste "${m}")
    endif()
  endforeach()
  set(${uit} "${beste}" PARENT_SCOPE)
endfunction()

# The targets of folder dir and its subfolders.
function(ormitra_doelen dir uit)
  get_property(doelen DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(onder DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS onder)
    ormitra_doelen("${d}" meer)
    list(APPEND doelen ${meer})
  endforeach()
  set(${uit} ${doelen} PARENT_SCOPE)
endfunction()

# One check per folder of the table that exists: a build step that reruns
# when a source of the folder or the table changes. The target lagencontrole
# runs them all in every full build; a program or library waits for the
# checks of the folders its sources come from, so a narrow build checks them
# too. Called once, after every target is defined.
function(ormitra_lagen_controleren)
  set(script "${PROJECT_SOURCE_DIR}/cmake/LagenControleren.cmake")
  set(controles "")
  foreach(map IN LISTS ORMITRA_LAGEN)
    if(NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${map}")
      continue()
    endif()
    file(GLOB_RECURSE bronnen CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/${map}/*.h" "${PROJECT_SOURCE_DIR}/${map}/*.hpp" "${PROJECT_SOURCE_DIR}/${map}/*.cpp")
    string(REPLACE "/" "_" doel "lagen_${map}")
    set(stempel "${PROJECT_BINARY_DIR}/lagen/${doel}.ok")
    add_custom_command(OUTPUT "${stempel}"
      COMMAND "${CMAKE_COMMAND}" "-DLAGEN=${PROJECT_SOURCE_DIR}/cmake/Lagen.cmake"
              "-DBRONMAP=${PROJECT_SOURCE_DIR}" "-DMAP=${map}" "-DSTEMPEL=${stempel}" -P "${script}"
      DEPENDS ${bronnen} "${script}" "${PROJECT_SOURCE_DIR}/cmake/Lagen.cmake"
              "${PROJECT_SOURCE_DIR}/cmake/LaagFuncties.cmake"
      COMMENT "Checking the includes of ${map} against the layers"
      VERBATIM)
    add_custom_target(${doel} DEPENDS "${stempel}")
    list(APPEND controles ${doel})
  endforeach()
  add_custom_target(lagencontrole ALL)
  add_dependencies(lagencontrole ${controles})

  ormitra_doelen("${PROJECT_SOURCE_DIR}" doelen)
  foreach(d IN LISTS doelen)
    get_target_property(soort ${d} TYPE)
    if(NOT soort MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(bronnen ${d} SOURCES)
    get_target_property(bronmap ${d} SOURCE_DIR)
    set(rijen "")
    foreach(b IN LISTS bronnen)
      cmake_path(ABSOLUTE_PATH b BASE_DIRECTORY "${bronmap}" NORMALIZE)
      cmake_path(RELATIVE_PATH b BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE naam)
      ormitra_laag_van("${naam}" rij)
      if(rij AND IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${rij}")
        list(APPEND rijen "${rij}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES rijen)
    foreach(rij IN LISTS rijen)
      string(REPLACE "/" "_" c "lagen_${rij}")
      add_dependencies(${d} ${c})
    endforeach()
  endforeach()
endfunction()
