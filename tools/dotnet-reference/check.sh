#!/usr/bin/env bash
# Compiles and runs RuntimeReference.cs with Mono and compares its answers with
# the checked-in answers.jsonl.
#   check.sh WORK_DIR            compare (exit 1 and a diff when they differ)
#   check.sh WORK_DIR --update   rewrite answers.jsonl from the runtime
# Exits 77 (a skip for CTest) when mcs, mono or Json.NET are not installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="${1:?usage: check.sh WORK_DIR [--update]}"
mode="${2:-}"

if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
  echo "mcs or mono is not installed; the runtime's answers are not regenerated"
  exit 77
fi
json_net=""
for candidate in /usr/lib/cli/Newtonsoft.Json-*/Newtonsoft.Json.dll; do
  if [ -f "$candidate" ]; then json_net="$candidate"; fi
done
if [ -z "$json_net" ]; then
  echo "Json.NET (libnewtonsoft-json5.0-cil) is not installed; the runtime's answers are not regenerated"
  exit 77
fi

mkdir -p "$work"
mcs -nologo -warnaserror -r:"$json_net" -out:"$work/RuntimeReference.exe" "$here/RuntimeReference.cs"
# A fixed local zone two hours east of UTC and no daylight saving, so that
# local kinds and offsets are exercised and never depend on the machine; the
# tests set kit's local offset from the answers' first line.
TZ=Etc/GMT-2 LC_ALL=C.UTF-8 \
  mono "$work/RuntimeReference.exe" "$here/cases.json" "$here/json-records.txt" > "$work/answers.jsonl"

if [ "$mode" = "--update" ]; then
  cp "$work/answers.jsonl" "$here/answers.jsonl"
  echo "answers.jsonl rewritten: $(wc -l < "$here/answers.jsonl") answers"
  exit 0
fi
if ! diff -u "$here/answers.jsonl" "$work/answers.jsonl" > "$work/answers.diff"; then
  echo "The checked-in answers differ from what the runtime says now (first differences below)."
  echo "Run: bash tools/dotnet-reference/check.sh build/dotnet-reference --update, then fix kit until its tests pass."
  head -40 "$work/answers.diff"
  exit 1
fi
echo "answers.jsonl matches the runtime: $(wc -l < "$work/answers.jsonl") answers"
