# shellcheck shell=bash
# Sourced by play.sh and test.sh, with `root` set to the project's folder.

source "$root/scripts/packages.sh"

# What building and playing the game need.
game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libgles-dev libegl1 libgl1-mesa-dri
    libpng-dev libturbojpeg0-dev libexif-dev libpugixml-dev nlohmann-json3-dev libglm-dev
    libcli11-dev
)
# What the tests, the Java host and the checks add to them.
test_packages=(
    libgtest-dev libgmock-dev default-jdk-headless clang-format xvfb xauth xdotool
    desktop-file-utils appstream file
)

# Configures build/ for the game alone, unless it is configured already.
configure_game() {
    [[ -f $root/build/build.ninja ]] && return 0
    step "Configuring the build" cmake -S "$root" -B "$root/build" -G Ninja --log-level=WARNING \
        -DBUILD_TESTING=OFF -DVELVETINE_JAVA_HOST=OFF
}

# Configures build/ for every program and test.
configure_all() {
    step "Configuring the build" cmake -S "$root" -B "$root/build" -G Ninja --log-level=WARNING \
        -DBUILD_TESTING=ON -DVELVETINE_JAVA_HOST=ON
}

# Builds the named targets, optimised, into build/.
build() {
    step "Building $*" cmake --build "$root/build" --target "$@"
}
