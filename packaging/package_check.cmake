# Run by cpack after it made the Debian package: a package that names none of the
# libraries the game is linked with would install and then not start, so it is removed
# and cpack fails.
foreach(package ${CPACK_PACKAGE_FILES})
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND dpkg-deb --field ${package} Depends
      OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    foreach(library libsdl2 libpng16 libc6)
      if(NOT status EQUAL 0 OR NOT depends MATCHES "(^|, )${library}")
        file(REMOVE ${package})
        message(FATAL_ERROR "${package} does not depend on ${library} (its Depends: "
          "\"${depends}\"): removed, since it would install and not start")
      endif()
    endforeach()
  endif()
endforeach()
