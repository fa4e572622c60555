#!/usr/bin/env bash
# Builds the parser's fuzz target with clang's libFuzzer and runs it for a few seconds.
set -euo pipefail
clangxx=$1 source_dir=$2 work_dir=$3
mkdir -p "$work_dir/corpus"
"$clangxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I"$source_dir" \
  "$source_dir/tests/fuzz/parse_number_fuzz.cpp" "$source_dir/engine/parse_number.cpp" \
  -o "$work_dir/parse_number_fuzz"
for seed in "2,5" " -1.5e+3 " "," "1e" "1e99999999999999999999"; do
  printf '%s' "$seed" > "$work_dir/corpus/seed-$(printf '%s' "$seed" | md5sum | cut -c1-8)"
done
"$work_dir/parse_number_fuzz" -max_total_time=5 -max_len=64 -print_final_stats=0 "$work_dir/corpus"
