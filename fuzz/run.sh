#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a given time, several at once.
# Fails when a harness finds a crash, a leak, undefined behaviour or a timeout;
# its input is kept under <out>/artifacts/<harness>/.
# Usage: fuzz/run.sh [-t seconds per harness] [-j harnesses at once] [-b build folder]
#                    [-o out folder] [harness ...]
# Harness names are those of fuzz/*_fuzzer.cpp without "_fuzzer" (dvx, nfmt ...).
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
seconds=60
parallel=$(( $(nproc) < 7 ? $(nproc) : 7 ))
build="$top/build-fuzz"
out=
while getopts "t:j:b:o:" option; do
  case $option in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    b) build=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n '2,7p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for src in "$top"/fuzz/*_fuzzer.cpp; do
    name=$(basename "$src" .cpp)
    harnesses+=("${name%_fuzzer}")
  done
fi

out=${out:-"$build/run"}

"$top/scripts/install-deps.sh" --fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_FUZZ=ON
fi
cmake --build "$build" --target fuzzers tessiv -j"$parallel"

mkdir -p "$out/tmp" "$out/logs"
# Each harness's working folder lives below the run folder.
export TMPDIR="$out/tmp"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Seeds: the files of fuzz/seeds.txt, and the Dorvex data files Tessiv writes
# from the examples for the Dorvex reader.
while read -r harness pattern; do
  case $harness in ''|'#'*) continue ;; esac
  mkdir -p "$out/seeds/$harness"
  for file in $top/$pattern; do
    [ -f "$file" ] && cp "$file" "$out/seeds/$harness/$(echo "${file#"$top"/}" | tr / _)"
  done
done < "$top/fuzz/seeds.txt"
gen="$out/tmp/examples"
rm -rf "$gen" && mkdir -p "$gen" "$out/seeds/dvx_fuzzer"
cp "$top/data/default.txt" "$top/data/W4-lib.dat" "$gen/"
for command in "$top"/examples/*/command*.txt; do
  code=$(head -n1 "$command" | tr -d '\r')
  input=$(sed -n 2p "$command" | tr -d '\r')
  case $code in 1|3|8|9) ;; *) continue ;; esac
  example=$(basename "$(dirname "$command")")
  printf '%s\r\n%s\r\n%s\r\nEN\r\n' "$code" "$top/examples/$example/$(basename "$input")" \
    "$out/seeds/dvx_fuzzer/example_$example.dvx" > "$gen/command_$example.txt"
  (cd "$gen" && "$build/tessiv" "$gen/command_$example.txt" < /dev/null > /dev/null 2>&1) || true
done

run_one() {
  local name=$1 fuzzer="$build/${1}_fuzzer"
  local corpus="$out/corpus/${name}_fuzzer" artifacts="$out/artifacts/${name}_fuzzer/"
  mkdir -p "$corpus" "$artifacts"
  local dict=()
  [ -f "$top/fuzz/$name.dict" ] && dict=(-dict="$top/fuzz/$name.dict")
  "$fuzzer" "$corpus" "$out/seeds/${name}_fuzzer" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -max_len=16384 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" > "$out/logs/$name.log" 2>&1
}

pids=()
names=()
failed=()
wait_one() {
  local i=$1
  if ! wait "${pids[$i]}"; then failed+=("${names[$i]}"); fi
}
for name in "${harnesses[@]}"; do
  [ -x "$build/${name}_fuzzer" ] || { echo "No harness $name" >&2; exit 2; }
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do sleep 1; done
  run_one "$name" &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do wait_one "$i"; done

for name in "${harnesses[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$' | head -n1 || true)
  time=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$out/logs/$name.log" | grep -o 'in [0-9]*' | head -n1 || true)
  printf '%-8s executions %s %s\n' "$name" "${runs:-?}" "${time:+(${time#in } s)}"
done
if [ ${#failed[@]} -ne 0 ]; then
  for name in "${failed[@]}"; do
    echo "FINDING in $name: see $out/logs/$name.log and $out/artifacts/${name}_fuzzer/" >&2
    grep -m3 -E 'ERROR|runtime error|SUMMARY' "$out/logs/$name.log" >&2 || true
  done
  exit 1
fi
