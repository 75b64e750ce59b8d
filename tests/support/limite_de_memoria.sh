# Shared by the tests that run a program under limits of its address space (ulimit -v); sourced.
#
#   pular_se_sanitizado SANITIZED   exits 77 (skipped) in the sanitizer build: AddressSanitizer
#                                   reserves terabytes of address space for its shadow memory, so
#                                   no limit of the address space leaves it room to start
#   fail MESSAGE...                 "FAIL: MESSAGE" on standard error, exit 1
#   lowest LOW HIGH TEST            the smallest limit in KiB, to 1 %, at which the command TEST
#                                   LIMIT succeeds (it fails at LOW and succeeds at HIGH)

pular_se_sanitizado() {
  case "$1" in
    ON | on | 1 | TRUE | true)
      echo "skipped: the sanitizer build reserves its shadow memory beyond any ulimit -v"
      exit 77
      ;;
  esac
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

lowest() {
  local low=$1 high=$2 test=$3 mid
  while [ $((high - low)) -gt $((high / 100)) ]; do
    mid=$(((low + high) / 2))
    if "$test" "$mid"; then high=$mid; else low=$mid; fi
  done
  echo "$high"
}
