# What run.sh and test.sh share. Sourced from the repository's root.

# Installs the packages of packages.txt that are missing. Touches the network only if there are any.
install_missing_packages() {
  local package missing=() sudo=()
  while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done < <(grep -vE '^(#|$)' packages.txt)
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]: configures the preset once, then brings the target up to date.
build() {
  [[ -f $2/build.ninja ]] || cmake --preset "$1"
  cmake --build "$2" --target "${3:-all}"
}
