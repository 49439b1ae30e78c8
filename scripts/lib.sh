# Shared set-up for the project's scripts: installs what a fresh Debian 12 machine lacks.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# JOBS may be set to share the machine with other builds.
JOBS="${JOBS:-$(nproc)}"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libxml2-dev libxml2-utils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libegl-dev libegl-mesa0 libgl1-mesa-dev libgl1-mesa-dri libglu1-mesa-dev
  libcairo2-dev libfontconfig-dev fonts-liberation2 fonts-dejavu-core
  libgtk-3-dev xvfb xauth
  libcups2-dev poppler-utils
  python3
)

ensure_packages() {
  local missing=()
  local p
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# configure_and_build BUILD_DIR [cmake args...]
configure_and_build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$JOBS"
}
