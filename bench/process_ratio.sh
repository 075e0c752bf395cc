#!/usr/bin/env bash
# Whole-process cost of one `vfor -c` against `cp` on the same screen file,
# measured by hyperfine (apt-get install hyperfine). The program's exit writes
# its help screen to standard output, which goes to /dev/null here.
# Usage: bench/process_ratio.sh [build folder] [input file] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
input=${2:-../shared/corpus/rgd/retrotxtgo__TCC.RG}
runs=${3:-500}
command -v hyperfine >/dev/null || { echo "hyperfine is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hyperfine -N --warmup 20 --runs "$runs" --output=null --export-json "$work/times.json" \
  "cp $input $work/COPY" \
  "$build/vfor -c $input R $work/OUT.WC3 W"
python3 - "$work/times.json" <<'PY'
import json, sys
cp, vfor = (r["mean"] for r in json.load(open(sys.argv[1]))["results"])
print(f"cp {cp*1e6:.0f} us, vfor -c {vfor*1e6:.0f} us, ratio {vfor/cp:.2f}")
PY
