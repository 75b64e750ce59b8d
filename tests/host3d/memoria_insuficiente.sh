#!/bin/bash
# A type 3 host record verified by bin/host3d (the library loaded into a C host that does not link
# the C++ runtime) under a scan of limits of its address space (ulimit -v): at each one the host
# process ends by itself (never a signal, never glibc's exit 127 for thread-local data), every
# value of the record is written back as it was given, and a verification that did not end as it
# ends without a limit says "Memória insuficiente." (never "std::bad_alloc").
#
#   memoria_insuficiente.sh HOST3D RECORDS SCRIPT WORK SANITIZED
#
# The limits are found, not written down: the smallest at which the host loads the library at all
# (--families 3) and the smallest at which the whole run ends as without a limit, each by halving;
# the limits tried lie between the two. SANITIZED ON skips the test (exit 77): AddressSanitizer
# reserves terabytes of address space for its shadow memory.
set -u

host=$1
records=$2
script=$3
work=$4
sanitized=${5:-OFF}
readonly shortage="Memória insuficiente."

. "$(dirname "$0")/../support/limite_de_memoria.sh"
pular_se_sanitizado "$sanitized"

rm -rf "$work"
mkdir -p "$work"/{config,ref,out,bin}
# A program folder of the test's own (host3d and the library hard-linked, the rest linked), so that
# the forms' last values of these runs stay there.
program=$(dirname "$host")
for item in "$program"/*; do
  name=$(basename "$item")
  case "$name" in
    host3d | libCV_Pelvarn3D.so) ln "$item" "$work/bin/$name" ;;
    Config | *.ini) ;;
    *) ln -s "$item" "$work/bin/$name" ;;
  esac
done
host=$work/bin/host3d
export XDG_CONFIG_HOME=$work/config PELVARN_HOST_SCRIPT=$script QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
unset XDG_RUNTIME_DIR

# run LIMIT_KB DIR ARGS...: the host under the limit (0: none); its exit code in $code, its
# streams in DIR/stdout and DIR/stderr.
run() {
  local limit=$1 dir=$2
  shift 2
  rm -f "$dir/gravado.ini"
  if [ "$limit" -gt 0 ]; then
    (ulimit -c 0 -v "$limit" && exec "$host" "$@") >"$dir/stdout" 2>"$dir/stderr"
  else
    (ulimit -c 0 && exec "$host" "$@") >"$dir/stdout" 2>"$dir/stderr"
  fi
  code=$?
}
verify() { run "$1" "$2" "$records" --out "$2/gravado.ini"; }

# The lines of one section of a records file.
section() { awk -v s="[$2]" '/^\[/ { inside = ($0 == s); next } inside' "$1"; }

verify 0 "$work/ref"
[ "$code" -eq 0 ] || fail "without a limit the host ended with $code: $(cat "$work/ref/stderr")"
grep -q '^verificada=1$' "$work/ref/gravado.ini" || fail "without a limit the record was not verified"
given=$(section "$records" ligacao.0.valores)

starts() { run "$1" "$work/out" --families 3 && [ "$code" -eq 0 ]; }
completes() { verify "$1" "$work/out" && [ "$code" -eq 0 ] && cmp -s "$work/out/gravado.ini" "$work/ref/gravado.ini"; }

readonly most=$((64 * 1024 * 1024))  # KiB: 64 GiB, no limit to this host
starts "$most" || fail "the host does not start under $most KiB"
start=$(lowest 0 "$most" starts)
whole=$(lowest "$start" "$most" completes)
echo "the host loads the library from $start KiB and verifies the record whole from $whole KiB"
[ "$whole" -gt $((start + start / 50)) ] || fail "no room between the start and the whole run ($start, $whole KiB)"

shortages=0
steps=12
for k in $(seq 0 $steps); do
  limit=$((start + (whole - start) * k / steps))
  verify "$limit" "$work/out"
  err=$(cat "$work/out/stderr")
  [ "$code" -lt 128 ] || fail "$limit KiB: ended by signal $((code - 128)): $err"
  [ "$code" -ne 127 ] || fail "$limit KiB: exit 127: $err"
  ! grep -q "std::bad_alloc" <<<"$err" || fail "$limit KiB: 'std::bad_alloc' on standard error: $err"
  if [ ! -s "$work/out/gravado.ini" ]; then
    # Only the host itself may fail to write its records: it says so.
    grep -q "^host3d: " <<<"$err" || fail "$limit KiB: no record written (exit $code): $err"
    echo "$limit KiB: the host could not write its records"
    continue
  fi
  # No value the host gave changed: each given name reads back the value it was given (the first
  # line of that name; an absent line reads as empty, as the record's list reads it).
  written=$(section "$work/out/gravado.ini" ligacao.0.valores)
  while IFS= read -r line; do
    name=${line%%=*}
    back=$(awk -v n="$name" 'index($0, n "=") == 1 { print substr($0, length(n) + 2); exit }' <<<"$written")
    [ "$back" = "${line#*=}" ] || fail "$limit KiB: $name reads '$back', given '${line#*=}': $written"
  done <<<"$given"
  if cmp -s "$work/out/gravado.ini" "$work/ref/gravado.ini"; then
    echo "$limit KiB: verified as without a limit"
  else
    shortages=$((shortages + 1))
    grep -qF "$shortage" <<<"$err" || fail "$limit KiB: the run did not end as without a limit and says nothing of memory: $err
$(cat "$work/out/gravado.ini")"
    echo "$limit KiB: $shortage"
  fi
done
[ "$shortages" -gt 0 ] || fail "no limit between $start and $whole KiB made a shortage"
echo "ok: $shortages of the limits made a shortage"
