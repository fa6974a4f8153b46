#!/usr/bin/env bash
# The windowed frame benchmark: plays fixed scenes in the Release build under
# a virtual X server with Mesa's software renderer, a fixed number of frames
# with --fast, and prints each scene's median and 95th-percentile frame time,
# the median CPU time of the whole process a frame (the renderer's threads
# included; it tells more than the clock on a machine busy with other work)
# and the draw calls a frame (the median frame's count).
#
#   bench/frames.sh [--build DIR] [--frames N] [--threads N] [--render-scale S|auto] [SCENE...]
#
# SCENE is one of game-flat game-vr room-flat room-vr menu showcase (all
# unless told). --threads sets LP_NUM_THREADS (2 unless told). --render-scale
# draws the 3D views at that scale (1 unless told); the last column is the
# scale of the last frame, where the automatic one settled.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-rel
frames=600
threads=2
scale=1
scenes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --frames) frames="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --render-scale) scale="$2"; shift 2 ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) scenes+=("$1"); shift ;;
  esac
done
[ ${#scenes[@]} -gt 0 ] || scenes=(game-flat game-vr room-flat room-vr menu showcase)

tuvrel="$build/app/tuvrel"
if [ ! -x "$tuvrel" ]; then
  echo "bench/frames.sh: no $tuvrel; build it first (cmake --build $build --target tuvrel)" >&2
  exit 1
fi

scene_args() {
  case "$1" in
    game-flat) echo "--start GAME --set selected_level=600" ;;
    game-vr) echo "--start GAME --set selected_level=600 --vr" ;;
    room-flat) echo "--start ROOM --set selected_level=600" ;;
    room-vr) echo "--start ROOM --set selected_level=600 --vr" ;;
    menu) echo "--start MENU" ;;
    showcase) echo "--showcase" ;;
    *) echo "bench/frames.sh: unknown scene \"$1\"" >&2; return 1 ;;
  esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-10s %8s %8s %8s %8s %12s %6s   (LP_NUM_THREADS=%s, %s frames, 1280x720)\n' \
  scene median p95 fps cpu draws/frame scale "$threads" "$frames"
for scene in "${scenes[@]}"; do
  args=$(scene_args "$scene")
  stats="$work/$scene.txt"
  # shellcheck disable=SC2086
  LP_NUM_THREADS="$threads" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    "$tuvrel" $args --fast --frames "$frames" --seed 1 --size 1280x720 --render-scale "$scale" \
    --data-dir "$work/data-$scene" --frame-stats "$stats" > "$work/$scene.log" 2>&1 || {
    echo "bench/frames.sh: $scene failed:" >&2
    cat "$work/$scene.log" >&2
    exit 1
  }
  # The median and the 95th percentile by rank.
  cpu=$(tail -n +2 "$stats" | sort -g -k3 | awk '{ c[NR] = $3 } END { if (NR) print c[int((NR + 1) / 2)] }')
  tail -n +2 "$stats" | sort -g -k2 | awk -v scene="$scene" -v cpu="${cpu:-0}" '
    { ms[NR] = $2; draws[NR] = $4; if ($1 + 0 >= last) { last = $1 + 0; final = $5 } }
    END {
      if (NR == 0) { printf "%-10s no frames\n", scene; exit }
      m = int((NR + 1) / 2); p = int(NR * 0.95 + 0.5); if (p < 1) p = 1
      printf "%-10s %6.2fms %6.2fms %8.1f %6.2fms %12d %6.2f\n", scene, ms[m], ms[p], 1000 / ms[m],
             cpu, draws[m], final
    }'
done
