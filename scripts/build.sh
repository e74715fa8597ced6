# Sourced by ./run, ./test and .ci/run, from the top of the repository.

# install_packages [LIST...]: installs whatever the lists (scripts/packages.txt if none is named) hold and the machine
# lacks.
install_packages() {
    local lists=("${@:-scripts/packages.txt}") wanted installed missing
    wanted=$(sed 's/#.*//' "${lists[@]}" | xargs -n1 | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of ${lists[*]} are installed." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -n "$missing" ] || return 0

    local as_root=()
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: $missing"
    else
        echo "Installing missing packages with sudo, which may ask for your password: $missing"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]: everything, if no target is named.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
