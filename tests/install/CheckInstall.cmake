# Installs the build into a folder of its own and checks what the desktop and the program find there: both
# programs, every file the build lays beside them, the menu entry (as desktop-file-validate sees it) and the
# icons. Called with -DBUILD_DIR, -DSTAGE (emptied first) and -DPROGRAM_FILES (the list the build wrote).
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}/usr"
                RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(share "${STAGE}/usr/share")
set(id ch.kugelorakel.Kugelorakel)
set(expected
    "${STAGE}/usr/bin/kugelorakel" "${STAGE}/usr/bin/orakel"
    "${share}/applications/${id}.desktop"
    "${share}/icons/hicolor/scalable/apps/${id}.svg"
    "${share}/icons/hicolor/128x128/apps/${id}.png")
file(STRINGS "${PROGRAM_FILES}" shipped)
list(LENGTH shipped count)
if(count EQUAL 0)
  message(FATAL_ERROR "the build names no program files in ${PROGRAM_FILES}")
endif()
foreach(file IN LISTS shipped)
  list(APPEND expected "${share}/kugelorakel/${file}")
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing (Debian's desktop-file-utils; scripts/install-deps.sh)")
endif()
execute_process(COMMAND "${VALIDATE}" "${share}/applications/${id}.desktop"
                RESULT_VARIABLE invalid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(invalid OR NOT report STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
file(STRINGS "${share}/applications/${id}.desktop" exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
if(NOT EXISTS "${STAGE}/usr/bin/${program}")
  message(FATAL_ERROR "the menu entry starts ${program}, which is not installed")
endif()
