# The Debian package: `cmake --build <build> --target package`, or
# `cpack -G DEB` in the build directory, makes tellarby_<version>_<arch>.deb.
include(GNUInstallDirs)

set(TELLARBY_PACKAGE_MAINTAINER "The Tellarby developers <maintainers@tellarby.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# Debian wants the licence beside the package's documentation.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tellarby
        RENAME copyright)

# The manual pages and the package's changelog, compressed as Debian policy
# wants: gzip -9 with no name or time stamp, so the package is reproducible.
find_program(TELLARBY_GZIP gzip REQUIRED)
set(tellarby_gzipped)
function(tellarby_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${TELLARBY_GZIP} ${source} ${output}
                     DEPENDS ${source} VERBATIM)
  set(tellarby_gzipped ${tellarby_gzipped} ${output} PARENT_SCOPE)
endfunction()
foreach(page tellarby.1 tellarby-table.1)
  tellarby_gzip(${PROJECT_SOURCE_DIR}/man/${page} ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# A package whose version has no Debian revision is native: its changelog
# is changelog.gz.
tellarby_gzip(${PROJECT_SOURCE_DIR}/data/changelog.Debian ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tellarby)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/man)
add_custom_target(tellarby_docs ALL DEPENDS ${tellarby_gzipped})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tellarby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tellarby developers")
set(CPACK_PACKAGE_CONTACT ${TELLARBY_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan calculator comparing payments, loans and rates")
# One paragraph, wrapped as Debian's control file wants it.
set(CPACK_PACKAGE_DESCRIPTION
"Tellarby shows the monthly payment of a loan together with the payments for
somewhat larger or smaller loans at somewhat higher or lower rates, in a table
centred on the figures entered. It can also find the loan a payment repays or
the rate a payment implies, and print the table as a payment chart. Any cell
opens its month-by-month payment schedule, with one-off payments, calendar
dates and a payoff goal, kept as a plan file (.tellarby) that the file manager
opens with Tellarby. The tellarby-table command prints the same tables in a
terminal.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TELLARBY_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tellarby.github.io/")
# dpkg-shlibdeps finds the Qt libraries the programs link; the platform
# plugin the window loads at run time is no linked library, so name it, and
# Qt's translations of its own dialogs, which the window loads by language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# `package_source`: the sources only, without build trees.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)
