find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(package IN ITEMS
    benchmark cpp-httplib egl fmt freetype2 glesv2 gmock harfbuzz icu-i18n icu-uc libcrypto libcurl librsvg-2.0 libzip
    libzstd sdl2 SDL2_mixer sqlite3 zlib)
  pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
endforeach()

# These ask for macros that the precompiled header has settled already.
set_target_properties(PkgConfig::sdl2 PkgConfig::SDL2_mixer PkgConfig::gmock PROPERTIES INTERFACE_COMPILE_OPTIONS "")
