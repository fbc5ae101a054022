// Every verb: its name on the command line, its function (in a file of its
// own, VerbeX.cpp) and its usage lines after "zentora-cli ". Included with
// ZENTORA_VERBE defined by whoever reads the list: a new verb is its file
// and its line here.
ZENTORA_VERBE("dump", VerbeDump, "dump SHOW.tir")
ZENTORA_VERBE("check", VerbeCheck, "check SHOW.tir [--lang fr|en]")
ZENTORA_VERBE("probe", VerbeProbe, "probe --port PATH [--satellite] [--lang fr|en]")
ZENTORA_VERBE("upload", VerbeUpload,
              "upload SHOW.tir --port PATH --slot 0-3 [--yes] [--timeout SECONDS] [--lang fr|en]")
ZENTORA_VERBE("verify", VerbeVerify,
              "verify SHOW.tir --port PATH [--slot 0-3] [--search-list] [--json] [--yes]\n"
              "                         [--timeout SECONDS] [--lang fr|en]\n"
              "       zentora-cli verify SHOW.tir --port PATH --satellite NAME [--yes] [--timeout SECONDS] [--lang fr|en]")
ZENTORA_VERBE("readback", VerbeReadback,
              "readback --port PATH --slot 0-3 -o SHOW.tir [--force] [--timeout SECONDS] [--lang fr|en]")
ZENTORA_VERBE("password", VerbePassword, "password --port PATH CODE [--timeout SECONDS] [--lang fr|en]")
ZENTORA_VERBE("satellite", VerbeSatellite,
              "satellite SHOW.tir --name NAME --port PATH [--yes] [--timeout SECONDS] [--lang fr|en]")
ZENTORA_VERBE("list", VerbeList,
              "list read --port PATH [-o FILE] [--timeout SECONDS] [--lang fr|en]\n"
              "       zentora-cli list write --port PATH FILE [--timeout SECONDS] [--lang fr|en]")
ZENTORA_VERBE("salvo", VerbeSalvo,
              "salvo SHOW.tir -o OUT.tir --first N --count N [--channel C]\n"
              "                         [--manual OFFSET | --automatic] [--interval T] [--accel A]\n"
              "                         [--overwrite] [--priority total|delay] [--lang fr|en]")
ZENTORA_VERBE("pdf", VerbePdf,
              "pdf SHOW.tir -o OUT.pdf [--report times|outputs|satellite] [--satellite NAME]\n"
              "                       [--type 0|1|2] [--lang fr|en] [--paper A5|A4|A3|Letter|Legal] [--landscape]")
ZENTORA_VERBE("export-csv", VerbeExportCsv,
              "export-csv SHOW.tir -o OUT.csv [--lang fr|en] [--separator ';'|','] [--decimal ','|'.']")
ZENTORA_VERBE("import-csv", VerbeImportCsv, "import-csv IN.csv -o OUT.tir [--lang fr|en]")
