# The outside libraries. tools/packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 epoxy bullet openal sndfile freetype2 sqlite3 stb openxr x11)
