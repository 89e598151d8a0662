#!/usr/bin/env bash
# Every declaration of a game layer sits in the namespace named after its layer (cmake/layers.cmake's names;
# a grouping inside a layer is a namespace nested in it): tests/scripts/layer_namespaces.sh SOURCE_DIR.
# Allowed outside it: forward declarations in a lower layer's namespace (or the engine's `tp`), and in a .cpp
# using-declarations, namespace aliases and `main`. Prints each declaration found elsewhere; fails if any.
set -euo pipefail
root=${1:?usage: layer_namespaces.sh SOURCE_DIR}
cd "$root"
layers="rules puzzle support ads flow editor retention scenes app"
found=0
for file in $(find src -name '*.h' -o -name '*.cpp' | sort); do
  case $file in
    src/platform/*) continue ;;
    src/puzzle/rules/*) layer=rules ;;
    *) layer=${file#src/}; layer=${layer%%/*} ;;
  esac
  # The layers below this one, whose namespaces may hold forward declarations here.
  below="tp"
  for l in $layers; do
    [ "$l" = "$layer" ] && break
    below="$below $l"
  done
  awk -v file="$file" -v layer="$layer" -v below="$below" '
    # Reads the file with comments and the insides of string and character literals blanked (lines kept).
    function clean(text,    out, i, n, c, d, state, delim, close_at) {
      out = ""; n = length(text); state = "code"
      for (i = 1; i <= n; i++) {
        c = substr(text, i, 1); d = substr(text, i + 1, 1)
        if (state == "code") {
          if (c == "/" && d == "/") { state = "line"; i++; continue }
          if (c == "/" && d == "*") { state = "block"; out = out "  "; i++; continue }
          if (c == "R" && d == "\"" && substr(text, i - 1, 1) !~ /[A-Za-z0-9_]/) {
            delim = substr(text, i + 2); delim = substr(delim, 1, index(delim, "(") - 1)
            close_at = index(substr(text, i + 2), ")" delim "\"")
            raw = substr(text, i, close_at + length(delim) + 3); gsub(/[^\n]/, "", raw)
            out = out "\"\"" raw; i = i + close_at + length(delim) + 2; continue
          }
          if (c == "\"") { state = "string"; out = out c; continue }
          if (c == q && !number) { state = "char"; out = out c; continue }
          if (c ~ /[0-9]/ && substr(text, i - 1, 1) !~ /[A-Za-z0-9_]/) number = 1
          else if (c !~ /[A-Za-z0-9_.]/ && c != q) number = 0
          out = out c
        } else if (state == "line") {
          if (c == "\n") { state = "code"; out = out c }
        } else if (state == "block") {
          if (c == "*" && d == "/") { state = "code"; i++; out = out "  " }
          else out = out (c == "\n" ? c : " ")
        } else {
          if (c == "\\") { i++; continue }
          if ((state == "string" && c == "\"") || (state == "char" && c == q)) { state = "code"; out = out c }
          else if (c == "\n") out = out c
        }
      }
      return out
    }
    function is_below(name,    parts, k, m, top) {
      split(name, parts, "::"); top = parts[1]
      m = split(below, k, " ")
      for (; m > 0; m--) if (k[m] == top) return 1
      return 0
    }
    function report(text, at) {
      gsub(/[ \t\n]+/, " ", text); sub(/^ /, "", text)
      printf "%s:%d: outside namespace %s: %s\n", file, at, layer, substr(text, 1, 100)
      bad = 1
    }
    # A statement or block head `text` at namespace scope, inside the namespaces `path` ("" at file scope).
    function check(text, path, at,    t, top) {
      t = text; gsub(/^[ \t\n]+|[ \t\n]+$/, "", t)
      if (t == "") return
      top = path; sub(/::.*/, "", top)
      if (top == layer) return
      if (path == "" && file ~ /\.cpp$/) {
        if (t ~ /^using (namespace )?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)+$/) return
        if (t ~ /^namespace [A-Za-z_][A-Za-z0-9_]* = [A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$/) return
      }
      if (path == "" && file == "src/app/main.cpp" && t ~ /^int main\(/) return
      if (path != "" && is_below(path) && t ~ /^(class|struct) [A-Za-z_][A-Za-z0-9_]*$/) return
      report(t, at)
    }
    BEGIN { q = sprintf("%c", 39) }
    { all = all $0 "\n" }
    END {
      text = clean(all); n = length(text); line = 1; start_line = 1
      depth = 0; stmt = ""
      # stack[d]: the namespace path at depth d, or "-" inside any other brace.
      stack[0] = ""
      at_line_start = 1; skipping = 0
      for (i = 1; i <= n; i++) {
        c = substr(text, i, 1)
        if (c == "\n") {
          line++; at_line_start = 1; stmt = stmt " "
          if (skipping && last != "\\") skipping = 0
          continue
        }
        if (c != " " && c != "\t") last = c
        if (skipping) continue
        if (at_line_start && c == "#") { skipping = 1; continue }
        if (c != " " && c != "\t") at_line_start = 0
        if (stmt ~ /^[ \t]*$/) start_line = line
        path = stack[depth]
        if (c == "{") {
          t = stmt; gsub(/^[ \t]+|[ \t]+$/, "", t)
          if (path != "-" && t ~ /^(inline )?namespace( [A-Za-z_][A-Za-z0-9_:]*)?$/) {
            name = t; sub(/^(inline )?namespace ?/, "", name)
            if (name == "") name = "(anonymous)"
            inner = (path == "" ? name : path "::" name)
            top = name; sub(/::.*/, "", top)
            if (path == "" && top != layer && !is_below(name)) report(t " {", start_line)
          } else {
            if (path != "-") check(t, path, start_line)
            inner = "-"
          }
          stack[++depth] = inner; stmt = ""; continue
        }
        if (c == "}") { depth--; stmt = ""; continue }
        if (c == ";") {
          if (path != "-") check(stmt, path, start_line)
          stmt = ""; continue
        }
        stmt = stmt c
      }
      exit bad
    }' "$file" || found=1
done
if [ "$found" != 0 ]; then
  echo "declarations outside their layer's namespace (see above)" >&2
  exit 1
fi
