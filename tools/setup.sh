# Sourced by ./play and ./check, from the top of the project.

# install_packages play|check
install_packages() {
    local wanted missing=() as_root=()
    wanted=$(if [ "$1" = play ]; then sed '/^# To check/q' tools/packages.txt; else cat tools/packages.txt; fi)
    for package in $(grep -v '^#' <<<"$wanted"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
