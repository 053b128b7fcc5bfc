# Every dependency is a Debian package; scripts/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 glesv2 egl)
pkg_check_modules(Inflate REQUIRED IMPORTED_TARGET libdeflate)
# Inflates the largest pictures a band of rows at a time, which the faster decompressor above can't.
pkg_check_modules(InflateInBands REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Audio REQUIRED IMPORTED_TARGET vorbisfile)
# The game loads these itself when it first plays a sound, makes a request, sets a text, reads a picture that
# isn't plain or takes a digest (engine/system/SharedLibrary.h), so that a start doesn't load the libraries
# behind them: only their headers are built against.
pkg_check_modules(LoadedLater REQUIRED openal libcurl SDL2_image SDL2_ttf libcrypto)
# The tests compare the engine's own picture reader with the picture library.
pkg_check_modules(PictureLibrary REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ToneEncoder REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
find_library(BOX2D_LIBRARY box2d REQUIRED)
# Linked statically, so that starting the game doesn't pay for resolving its symbols; a shared layer can't hold them.
if(MOONWARDEN_SHARED_LAYERS)
  find_library(LITEHTML_LIBRARY litehtml REQUIRED)
  find_library(GUMBO_LIBRARY gumbo REQUIRED)
else()
  find_library(LITEHTML_LIBRARY NAMES liblitehtml.a litehtml REQUIRED)
  find_library(GUMBO_LIBRARY NAMES libgumbo.a gumbo REQUIRED)
endif()
