# shellcheck shell=bash
# Sourced by play.sh and test.sh, with `root` set to the project's folder.

source "$root/scripts/packages.sh"

# What building and playing need. The build is configured as a whole, so this includes the libraries
# of the tests and the Java host's headers.
game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libgles-dev libegl1 libgl1-mesa-dri
    libpng-dev libturbojpeg0-dev libexif-dev libpugixml-dev nlohmann-json3-dev libglm-dev
    libcli11-dev libgtest-dev libgmock-dev default-jdk-headless
)

# Builds the named targets, optimised, into build/.
build() {
    if [[ ! -f $root/build/build.ninja ]]; then
        cmake -S "$root" -B "$root/build" -G Ninja --log-level=WARNING
    fi
    cmake --build "$root/build" --target "$@"
}
