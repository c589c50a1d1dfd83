# Sourced by the scripts that run Windows programs under Wine: finds the
# 64-bit loader and keeps Wine quiet and free of installer prompts.
#   zunt_wine     the loader to run a program with
#   wine_server   prints the Wine server that goes with it
wine_loader() {
    local candidate
    for candidate in wine64 /usr/lib/wine/wine64 /usr/lib64/wine/wine64 /opt/wine-stable/bin/wine64; do
        if command -v "$candidate" >/dev/null 2>&1; then
            command -v "$candidate"
            return 0
        fi
    done
    return 1
}

zunt_wine=$(wine_loader) || {
    echo "no 64-bit Wine loader found (scripts/install-deps.sh installs wine and wine64)" >&2
    exit 1
}
wine_server() {
    local dir
    dir=$(dirname "$zunt_wine")
    if [ -x "$dir/wineserver" ]; then
        echo "$dir/wineserver"
    else
        command -v wineserver
    fi
}

export WINEDEBUG=-all
# No Mono and no Gecko: the programs need neither, and their installers ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
