# Installs the build into a scratch root, as a package would, and composes the AppStream
# catalogue from it as a distribution does, which fails when the menu entry, the metainfo and
# the icons are missing or do not name one another. Then checks what composing does not: that
# the menu entry starts an installed program, and that each bitmap icon has its folder's size.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DAPP_ID=<id> -P CheckInstall.cmake
# A folder of this run's own, named by the microsecond it began, so that runs side by side
# never install over each other.
string(TIMESTAMP begun "%s%f")
set(WORK_DIR ${WORK_DIR}/${begun})
set(root ${WORK_DIR}/root)
set(ENV{DESTDIR} ${root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli compose --no-net --origin=quorvane
                        --result-root=${WORK_DIR}/catalogue ${root}
                COMMAND_ERROR_IS_FATAL ANY)

set(entry ${root}/usr/share/applications/${APP_ID}.desktop)
file(STRINGS ${entry} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
if(NOT EXISTS ${root}/usr/bin/${program})
  message(FATAL_ERROR "${entry} starts '${program}', which is not installed in /usr/bin")
endif()

file(GLOB pngs ${root}/usr/share/icons/hicolor/*/apps/${APP_ID}.png)
if(NOT pngs)
  message(FATAL_ERROR "no bitmap icons installed")
endif()
foreach(png IN LISTS pngs)
  # A PNG's width and height are the two big-endian words at byte 16 of its header.
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  get_filename_component(folder ${png} DIRECTORY)
  get_filename_component(folder ${folder} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  if(NOT folder STREQUAL "${width}x${height}")
    message(FATAL_ERROR "${png} is ${width}x${height}, not ${folder}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
