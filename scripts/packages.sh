# The Debian packages that Rotfall needs, and their installation. Sourced by ./play and ./check.

play_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1 libegl1 libgl1-mesa-dri
  libpugixml-dev libjsoncpp-dev zlib1g-dev libsqlite3-dev libcurl4-openssl-dev libfmt-dev libcli11-dev
  librsvg2-dev libcairo2-dev libpango1.0-dev libjpeg-dev libpng-dev
  libfluidsynth-dev fluidr3mono-gm-soundfont libmp3lame-dev
  fonts-liberation2 fonts-wqy-microhei fonts-league-spartan
)

check_packages=(
  "${play_packages[@]}"
  clang-format mold libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth xdotool default-jdk-headless
)

# install_missing PACKAGE...
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; make sure that it has the likes of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Rotfall needs these packages, and installing them takes root (there is no sudo here):" >&2
      echo "  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
