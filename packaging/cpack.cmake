# A Debian package of everything `cmake --install` puts in place:
#
#   cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build build-deb -j
#   (cd build-deb && cpack -G DEB)
#   sudo apt install ./build-deb/orvena_*.deb
#
# The package is laid out under the prefix the build was configured for:
# configure with /usr for a package to install system-wide.
set(ORVENA_PACKAGE_MAINTAINER "Orvena developers <orvena@users.noreply.github.com>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME orvena)
set(CPACK_PACKAGE_VENDOR "Orvena developers")
set(CPACK_PACKAGE_CONTACT "${ORVENA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A small rule-based concatenative speech synthesiser for Polish: the shared\n\
library with its C headers, pkg-config file and CMake package, the orvena\n\
command, the bundled voice and a speech-dispatcher module configuration.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVENA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies come from the libraries the binaries link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pipewire-bin | pulseaudio-utils | alsa-utils, speech-dispatcher")

# The package's licence, in the place Debian keeps it.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT runtime)

include(CPack)
