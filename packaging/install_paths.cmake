# Run at install time: writes the desktop entry and the manual page with the paths the files are
# installed at, and the gzipped changelog and manual page Debian expects.

# An install directory as an absolute path under the prefix being installed to.
function(kelmora_full_path dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# A desktop entry's string value: a backslash is written twice.
function(kelmora_string_value text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A desktop entry's Exec argument: quoted, with the characters quoting reserves escaped, when it
# holds anything a launcher would split or expand.
function(kelmora_exec_argument path out)
  string(REPLACE "%" "%%" path "${path}")
  if(path MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" path "${path}")
    set(path "\"${path}\"")
  endif()
  kelmora_string_value("${path}" path)
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

kelmora_full_path("${KELMORA_PROGRAM_DIR}" bindir)
kelmora_full_path("${KELMORA_DATADIR}" datadir)
kelmora_full_path("${KELMORA_DATAROOTDIR}" datarootdir)
kelmora_full_path("${KELMORA_MANDIR}" mandir)
kelmora_full_path("${KELMORA_DOCDIR}" docdir)

# The game finds Bin in the folder it is started in. The menu entry starts it in the user's own
# kelmora folder of the XDG data home (~/.local/share unless $XDG_DATA_HOME names an absolute folder)
# when a Bin is there, whatever its letter case, as the game's, and beside the demo Bin otherwise.
# The paths reach the shell as its arguments, never as part of the script's text.
set(chooser [=[d=${XDG_DATA_HOME:-}; case $d in /*) ;; *) d=$HOME/.local/share ;; esac; set -- "$1" "$2" "$d"/kelmora/[Bb][Ii][Nn]; { [ -d "$3" ] && cd "${3%/*}"; } || cd "$2"; exec "$1"]=])
kelmora_exec_argument("${chooser}" chooser)
kelmora_exec_argument("${bindir}/kelmora" program)
kelmora_exec_argument("${datadir}/kelmora" data)
set(KELMORA_EXEC "sh -c ${chooser} kelmora ${program} ${data}")
set(KELMORA_PATH "${datadir}/kelmora")
configure_file("${KELMORA_PACKAGING}/desktop_entry.in" "${KELMORA_STAGING}/${KELMORA_APP_ID}.desktop" @ONLY)
file(INSTALL DESTINATION "${datarootdir}/applications" TYPE FILE
  FILES "${KELMORA_STAGING}/${KELMORA_APP_ID}.desktop")

configure_file("${KELMORA_PACKAGING}/kelmora.6.in" "${KELMORA_STAGING}/kelmora.6" @ONLY)
foreach(page kelmora.6 changelog)
  if(page STREQUAL "changelog")
    set(source "${KELMORA_PACKAGING}/changelog")
  else()
    set(source "${KELMORA_STAGING}/${page}")
  endif()
  # -n: no name or time stamp inside, so that the same sources give the same package.
  execute_process(COMMAND gzip -9 -n -c "${source}" OUTPUT_FILE "${KELMORA_STAGING}/${page}.gz"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endforeach()
file(INSTALL DESTINATION "${mandir}/man6" TYPE FILE FILES "${KELMORA_STAGING}/kelmora.6.gz")
file(INSTALL DESTINATION "${docdir}" TYPE FILE FILES "${KELMORA_STAGING}/changelog.gz")
