# The Debian packages Kelmora needs: to build and play it, and to test it.
KELMORA_BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config       # compiler and build
  qt6-base-dev                           # the window and its controls
  libjpeg62-turbo-dev                    # pictures
  libsdl2-dev                            # sounds: SDL2's audio plays what the core decodes
  zlib1g-dev                             # the icons' PNG files, drawn at build time
  fonts-liberation2 fonts-dejavu-core    # Arial-compatible and Cyrillic fonts
  dpkg-dev file                          # the Debian package: its dependencies read off the program
)
KELMORA_WEB_PACKAGES=(
  emscripten                             # the game in the browser: em++ compiles the core to WebAssembly
  fonttools python3-brotli               # the site's web font: Liberation Sans cut to our letters, as woff2
  nodejs npm chromium                    # the window's start-up look, drawn into the page by the game in headless Chromium
)
KELMORA_WINDOWS_PACKAGES=(
  g++-mingw-w64-i686-posix               # the game for Windows: one static 32-bit .exe cross-compiled with mingw-w64
  zip imagemagick                        # its portable folder zipped; its icon file made of the drawn PNGs
  wixl                                   # its installer for schools (.msi), from windows/kelmora.wxs
)
# Wine, which runs the .exe and the installer on the virtual display of the tests and for ./run --windows,
# is chosen by tools/windows_target.sh: wine32 (i386) where the machine runs 32-bit programs, and
# these where it runs none, for a 64-bit build of the same source that runs there instead.
KELMORA_WINDOWS_64_PACKAGES=(
  g++-mingw-w64-x86-64-posix             # the 64-bit build, for the tests only: what ships stays 32-bit
)
KELMORA_WINDOWS_TEST_PACKAGES=(
  googletest                             # googletest's sources, built for Windows for the core's tests
  msitools unzip                         # the installer's tables and the zip's contents read by the tests
)
KELMORA_TEST_PACKAGES=(
  libgtest-dev                           # unit tests
  sox                                    # sounds in every WAVE encoding, for the tests of the sound reader
  clang libclang-rt-14-dev               # libFuzzer and the sanitizers' runtime
  xvfb xauth xdotool x11-utils imagemagick libx11-dev libxext-dev  # end-to-end tests on a virtual display
  libimage-exiftool-perl                 # photos tagged with each EXIF orientation, as phones store them
  dbus at-spi2-core python3-pyatspi      # the game read and played as a screen reader does
  nodejs npm chromium firefox-esr        # browser tests: puppeteer-core drives headless Chromium and Firefox
  lintian desktop-file-utils appstream   # the Debian package, menu entry and metainfo checked
  reuse                                  # every file's licence and copyright found (reuse lint)
  zip                                    # the browser's zip reader tested on zips as Info-ZIP writes them
)
