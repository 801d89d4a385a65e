# Sourced by the other scripts: the Debian packages that they need, and how to get them.

build_packages=(
    g++ cmake ninja-build
    libstb-dev libsdl2-dev fonts-dejavu-core python3-fonttools
    libgtest-dev libgmock-dev libbenchmark-dev
)
test_packages=(clang-format clang-tidy xvfb xdotool)

# Installs those of the given packages that are missing.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ ^installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}
