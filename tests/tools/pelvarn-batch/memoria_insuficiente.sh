#!/bin/bash
# A verification run by bin/pelvarn-batch under a few limits of its address space (ulimit -v): at
# each one the run either ends as it does without a limit, its outputs whole, or ends with exit 3
# and "memória insuficiente" on standard error, each output either the file of the earlier run or
# the whole new one; never a signal, a core or another message.
#
#   memoria_insuficiente.sh BATCH PROJECT WORK SANITIZED
#
# The limits are found, not written down: the smallest at which the tool starts at all (--help)
# and the smallest at which the whole run ends as without a limit, each by halving; the limits
# tried lie between the two. SANITIZED ON skips the test: AddressSanitizer reserves terabytes of
# address space for its shadow memory, so no limit of the address space leaves it room to start.
set -u

batch=$1
project=$2
work=$3
sanitized=${4:-OFF}

. "$(dirname "$0")/../../support/limite_de_memoria.sh"
pular_se_sanitizado "$sanitized"
rm -rf "$work"
mkdir -p "$work"/{tmp,config,home,ref,out}
export TMPDIR=$work/tmp XDG_CONFIG_HOME=$work/config HOME=$work/home
unset XDG_RUNTIME_DIR

outputs=(relatorio.rtf relatorio.txt resumo.txt ligacao.dxf)
old_text="a file of an earlier run"
fallback_note="Figuras do relatório impressas com a resolução da tela"

# run LIMIT_KB DIR ARGS...: the tool under the limit (0: none); its exit code in $code, its
# streams in DIR/stdout and DIR/stderr.
run() {
  local limit=$1 dir=$2
  shift 2
  if [ "$limit" -gt 0 ]; then
    (ulimit -c 0 -v "$limit" && exec "$batch" "$@") >"$dir/stdout" 2>"$dir/stderr"
  else
    (ulimit -c 0 && exec "$batch" "$@") >"$dir/stdout" 2>"$dir/stderr"
  fi
  code=$?
}

verify() {  # verify LIMIT_KB DIR: the whole run into DIR
  local dir=$2
  run "$1" "$dir" "$project" --answer yes --rtf "$dir/relatorio.rtf" --report-text "$dir/relatorio.txt" \
    --summary-text "$dir/resumo.txt" --dxf "$dir/ligacao.dxf"
}

verify 0 "$work/ref"
ref_code=$code
[ "$ref_code" -le 1 ] || fail "without a limit the run ended with $ref_code: $(cat "$work/ref/stderr")"
for f in "${outputs[@]}"; do [ -s "$work/ref/$f" ] || fail "without a limit $f was not written"; done

starts() { run "$1" "$work/out" --help && [ "$code" -eq 0 ]; }
completes() { verify "$1" "$work/out" && [ "$code" -eq "$ref_code" ]; }

readonly most=$((64 * 1024 * 1024))  # KiB: 64 GiB, no limit to a run of this tool
starts "$most" || fail "--help does not start under $most KiB"
completes "$most" || fail "the run does not end as without a limit under $most KiB"
start=$(lowest 0 "$most" starts)
whole=$(lowest "$start" "$most" completes)
echo "the tool starts from $start KiB and runs to its end from $whole KiB"
[ "$whole" -gt $((start + start / 20)) ] ||
  fail "the run takes no more address space than the start ($start, $whole KiB): nothing to try between them"

# Limits between the start and the whole run: each a shortage somewhere on the way (reading the
# project, the checks, the sketches, the report, the drawing, the outputs), or none, and the run's
# own limit once more. A quarter above the start leaves no room for the project's pictures and
# report: a shortage there is certain.
shortages=0
for limit in $((start + start / 4)) $((start + (whole - start) / 8)) $((start + (whole - start) / 3)) \
  $((start + (whole - start) * 2 / 3)) $((whole - (whole - start) / 20)) "$whole"; do
  for f in "${outputs[@]}"; do printf '%s\n' "$old_text" >"$work/out/$f"; done
  verify "$limit" "$work/out"
  err=$(cat "$work/out/stderr")
  [ "$code" -lt 128 ] || fail "$limit KiB: ended by signal $((code - 128)): $err"
  if [ "$code" -eq 3 ]; then
    shortages=$((shortages + 1))
    grep -q "memória insuficiente" <<<"$err" || fail "$limit KiB: exit 3 without the shortage named: $err"
    [ -z "$(cat "$work/out/stdout")" ] || fail "$limit KiB: a verdict with exit 3: $(cat "$work/out/stdout")"
  else
    [ "$code" -eq "$ref_code" ] || fail "$limit KiB: exit $code, not $ref_code or 3: $err"
    cmp -s "$work/out/stdout" "$work/ref/stdout" || fail "$limit KiB: another verdict: $(cat "$work/out/stdout")"
  fi
  for wrong in "std::bad_alloc" "conbinação inválida"; do
    ! grep -q "$wrong" <<<"$err" || fail "$limit KiB: '$wrong' on standard error: $err"
  done
  # A drawing of the report whose print form could not be made prints from its screen pixels: the
  # summary says so, and only then may the report differ from the one made without a limit.
  fallback=no
  if grep -q "$fallback_note" "$work/out/resumo.txt"; then
    fallback=yes
    added=$(diff "$work/ref/resumo.txt" "$work/out/resumo.txt" | grep -v '^[0-9,]*a[0-9,]*$')
    [ "$(grep -v -e "^> $fallback_note" -e '^> $' <<<"$added")" = "" ] ||
      fail "$limit KiB: the summary differs by more than its note of the drawings: $added"
  fi
  for f in "${outputs[@]}"; do
    if [ "$(cat "$work/out/$f")" = "$old_text" ]; then
      [ "$code" -eq 3 ] || fail "$limit KiB: $f not written by a run that ended well"
    elif [ "$fallback" = yes ] && [ "$f" = relatorio.rtf ]; then
      [ "$(tail -c 3 "$work/out/$f" | od -An -c | tr -d ' ')" = '}\r\n' ] || fail "$limit KiB: $f is not whole"
    elif [ "$fallback" = no ] || [ "$f" != resumo.txt ]; then
      cmp -s "$work/out/$f" "$work/ref/$f" || fail "$limit KiB: $f is neither the old file nor the whole new one"
    fi
  done
  leftovers=$(find "$work/tmp" -mindepth 1 | head -3; find "$work/out" -name '.*.tmp*' | head -3)
  [ -z "$leftovers" ] || fail "$limit KiB: files left behind: $leftovers"
  echo "$limit KiB: exit $code$([ "$fallback" = yes ] && echo ', a drawing from its screen pixels')"
done
[ "$shortages" -gt 0 ] || fail "no limit between $start and $whole KiB made a shortage"
echo "ok: $shortages of the limits made a shortage"
