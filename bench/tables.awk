# Markdown tables of bench/run.sh: the median of several runs' tables, and two builds' tables side by side.
# A row is known by its table (counted from the top of the output) and its first cell; a cell's value is the
# first number in it ("2.001 ms (1.34x)" is 2.001), so a cell keeps the ratio measured with it.
#
#   awk -v mode=median -f tables.awk RUN1 RUN2 ...
#       the first run's text, every table cell the median cell of the runs (the lower middle of an even count)
#   awk -v mode=sides -v load_before=L -v load_after=L -f tables.awk BEFORE AFTER
#       AFTER's text, every table column after the first twice (before, then after), and a last column with each
#       side's load average; rows only one side has show "-" on the other

function value(cell) {
  if (match(cell, /-?[0-9]+(\.[0-9]+)?/)) return substr(cell, RSTART, RLENGTH) + 0
  return 0
}

function trim(s) {
  gsub(/^ +| +$/, "", s)
  return s
}

function median(list, k, a, i, j, t) {
  k = split(list, a, SUBSEP)
  # list starts with SUBSEP: a[1] is empty
  for (i = 2; i <= k; i++)
    for (j = i + 1; j <= k; j++)
      if (value(a[j]) < value(a[i])) { t = a[i]; a[i] = a[j]; a[j] = t }
  return a[1 + int(k / 2)]
}

FNR == 1 { file++; table = 0; inTable = 0; rowInTable = 0 }

/^\|/ {
  if (!inTable) { table++; inTable = 1; rowInTable = 0 }
  rowInTable++
  n = split($0, c, "|")
  key = table SUBSEP trim(c[2])
  if (!((file, key) in seen)) {
    seen[file, key] = 1
    if (file == (mode == "median" ? 1 : 2)) { order[++lines] = key; isRow[key] = 1; header[key] = rowInTable == 1 }
  }
  width[file, key] = n - 1
  for (i = 3; i < n; i++) cells[file, key, i] = cells[file, key, i] SUBSEP c[i]
  name[key] = c[2]
  next
}

{
  inTable = 0
  if (file == (mode == "median" ? 1 : 2)) order[++lines] = "text" SUBSEP lines SUBSEP $0
}

END {
  for (l = 1; l <= lines; l++) {
    key = order[l]
    if (!(key in isRow)) { split(key, t, SUBSEP); print t[3]; continue }
    if (mode == "median") {
      out = "|" name[key]
      for (i = 3; i < width[1, key] + 1; i++) {
        m = ""
        for (f = 1; f <= file; f++) if ((f, key, i) in cells) m = m cells[f, key, i]
        out = out "|" median(m)
      }
      print out "|"
      continue
    }
    separator = name[key] ~ /^-+$/
    out = "|" name[key]
    for (i = 3; i < width[2, key] + 1; i++) {
      a = cells[2, key, i]; sub("^" SUBSEP, "", a)
      b = ((1, key, i) in cells) ? cells[1, key, i] : " - "; sub("^" SUBSEP, "", b)
      if (separator) out = out "|---|---"
      else if (header[key]) out = out "| " trim(a) " before | after "
      else out = out "|" b "|" a
    }
    if (separator) out = out "|---"
    else if (header[key]) out = out "| load before / after "
    else out = out "| " load_before " / " load_after " "
    print out "|"
  }
}
