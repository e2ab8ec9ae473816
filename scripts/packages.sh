# shellcheck shell=bash
# Sourced by the scripts that need Debian packages.

# Where the set-up keeps the output of the tools that it runs.
setup_log=${setup_log:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/setup.log}

# Runs a command with its output in the set-up log, after one line that says what it does. If it
# fails, shows the end of the log.
step() {
    local what=$1
    shift
    echo "$what..."
    mkdir -p "$(dirname "$setup_log")"
    {
        echo "== $what: $*"
    } >>"$setup_log"
    if ! "$@" >>"$setup_log" 2>&1; then
        echo "$what failed. The end of $setup_log:" >&2
        tail -n 40 "$setup_log" >&2
        return 1
    fi
}

# Installs those of the named packages that are missing. Without root or sudo, says which they are
# and how to install them, and fails.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so make sure that you have the likes of: ${missing[*]}" >&2
        return 0
    fi
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Ask someone with root to install them, for example with:" >&2
            echo "    su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
            return 1
        fi
        echo "Installing needs root, so sudo may ask for your password."
        sudo -v || return 1
        apt=(sudo "${apt[@]}")
    fi
    step "Updating the package lists" "${apt[@]}" update
    step "Installing ${#missing[@]} packages: ${missing[*]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
