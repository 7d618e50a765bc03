# What the scripts share. Sourced from the repository's root.

# install_missing_packages [--optional]: installs what packages.txt names and is missing; its last section only when
# asked. Touches the network only if anything is missing.
install_missing_packages() {
  local package missing=() sudo=() section='/^# Optional/,$d'
  [[ ${1:-} != --optional ]] || section=
  while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done < <(sed "$section" packages.txt | grep -vE '^(#|$)')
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
