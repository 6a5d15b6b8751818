# Reads orvane_bench's JSON output and prints each target: the median
# against the reference measured in the same run, or a picture's size
# against its limit.

def medians:
  [.benchmarks[] | select(.aggregate_name == "median")]
  | map({key: .run_name, value: .}) | from_entries;

def fixed($digits):
  (. * pow(10; $digits) | round) / pow(10; $digits) | tostring;

def size_text:
  if . >= 1000000 then "\(. / 1000000 | fixed(2)) MB" else "\(. / 1000 | fixed(1)) kB" end;

def verdict($ok): if $ok then "met" else "MISSED" end;

def ratio_line($m; $title; $name; $reference; $limit):
  if ($m[$name] == null or $m[$reference] == null) then
    "  \($title) not measured in this run"
  else
    ($m[$name].real_time / $m[$reference].real_time) as $ratio
    | "  \($title) \($m[$name].real_time | fixed(1)) / \($m[$reference].real_time | fixed(1)) ms = \($ratio | fixed(3))  (target <= \($limit))  \(verdict($ratio <= $limit))"
  end;

def size_line($m; $title; $name; $limit_bytes; $limit_text):
  if $m[$name] == null then
    "  \($title) not measured in this run"
  else
    "  \($title) SVG \($m[$name].SVG_bytes | size_text)  (target <= \($limit_text))  \(verdict($m[$name].SVG_bytes <= $limit_bytes)),  PNG \($m[$name].PNG_bytes | size_text),  PDF \($m[$name].PDF_bytes | size_text),  all drawn in \($m[$name].real_time | fixed(0)) ms"
  end;

medians as $m
| "",
  "Medians against their references (real time):",
  ratio_line($m; "computeStatistics / direct form:    ";
             "BM_ComputeStatistics"; "BM_ComputeStatisticsDirectReference"; 0.3),
  ratio_line($m; "page, 1 pass / separate segments:   ";
             "BM_PageOnePass"; "BM_PageOnePassSeparateSegmentsReference"; 0.3),
  ratio_line($m; "page, 85 passes / separate segments:";
             "BM_Page85PassesLastPassOnly"; "BM_Page85PassesSeparateSegmentsReference"; 0.03),
  ratio_line($m; "own generator / rand(), 2 threads:  ";
             "BM_OwnGeneratorBesideASecondThread"; "BM_LibraryRandBesideASecondThread"; 0.5),
  "Clipboard pictures (Copy without the clipboard):",
  size_line($m; "1 pass:   "; "BM_CopyOnePass"; 250000; "250 kB"),
  size_line($m; "85 passes:"; "BM_Copy85Passes"; 16000000; "16 MB")
