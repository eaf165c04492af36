# Every outside package the build uses, found once here and exposed as a target.
# The packages come from Debian's archive through setup.sh.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

if(PK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PK_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(CURL REQUIRED)
# The runner's battle pictures; only app/snapshots/PngFile.cpp includes it.
find_package(PNG REQUIRED)
# SQLCipher is the one SQLite of the build. It exports the same sqlite3_*
# symbols as Debian's libsqlite3, so an executable linking both (the game with
# its encrypted database and the embedded game server) would bind every call
# to whichever came first. Nothing links libsqlite3; an unkeyed SQLCipher file
# is a plain SQLite file, which is what the game server keeps. Its include
# folder holds SQLCipher's own sqlite3.h, so `#include <sqlite3.h>` matches
# the library.
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
# Debian ships cpp-httplib as a compiled library whose header must see the same
# feature switches it was built with (they change the layout of its request
# type); its pkg-config file carries both the switches and the library.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(pk_httplib INTERFACE)
target_link_libraries(pk_httplib INTERFACE PkgConfig::CPP_HTTPLIB Threads::Threads)
