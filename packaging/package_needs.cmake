# Read by cpack before it makes the Debian package: the package's library dependencies
# are found by dpkg-shlibdeps (dpkg-dev), and the programs are recognised by `file`,
# both looked for on the PATH.
# Without them cpack would make a package that installs and cannot start; it stops at
# once instead, and says what to install.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(missing)
  find_program(kestrav_file_tool file PATHS ENV PATH NO_DEFAULT_PATH)
  if(NOT kestrav_file_tool)
    list(APPEND missing file)
  endif()
  find_program(kestrav_shlibdeps dpkg-shlibdeps PATHS ENV PATH NO_DEFAULT_PATH)
  if(NOT kestrav_shlibdeps)
    list(APPEND missing dpkg-dev)
  endif()
  if(missing)
    list(JOIN missing " " missing)
    message(FATAL_ERROR "The Debian package needs the packages ${missing} to find its "
      "library dependencies: sudo apt-get install ${missing} (scripts/install-deps.sh test "
      "installs them too)")
  endif()
endif()
