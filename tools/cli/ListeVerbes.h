// Every verb: its name on the command line, its function (in a file of its
// own, VerbeX.cpp), its usage lines after "zentora-cli ", then its help as
// designated fields, each of which may be left out (see ComplementsVerbe in
// Aide.h): .Resume, .Options (only the options OptionsCommunes does not
// describe), .Sorties, .Exemple. Included with ZENTORA_VERBE defined by
// whoever reads the list: a new verb is its file and its line here.
ZENTORA_VERBE("dump", VerbeDump, "dump SHOW.tir",
              .Resume = "Print the show as JSON (UTF-8) on the standard output.",
              .Sorties = "0\tprinted\n2\tthe show cannot be read",
              .Exemple = "zentora-cli dump show.tir > show.json")
ZENTORA_VERBE("check", VerbeCheck, "check SHOW.tir [--lang fr|en]",
              .Resume = "List the show's errors and warnings, merged in shot order.",
              .Sorties = "0\tno error (warnings allowed)\n1\tthe show has errors\n2\tthe show cannot be read",
              .Exemple = "zentora-cli check show.tir --lang en")
ZENTORA_VERBE("probe", VerbeProbe, "probe --port PATH [--satellite] [--lang fr|en]",
              .Resume = "Identify the console (or satellite) on a port and print what it holds as JSON.",
              .Options = "--satellite\tthe device is a satellite, not a console",
              .Sorties = "0\tprinted\n3\ta device error, one JSON line on stderr\n130\tCtrl-C (143 SIGTERM): the device was disconnected first",
              .Exemple = "zentora-cli probe --port /dev/ttyUSB0")
ZENTORA_VERBE("upload", VerbeUpload,
              "upload SHOW.tir --port PATH --slot 0-3 [--yes] [--timeout SECONDS] [--lang fr|en]",
              .Resume = "Check the show, then write it into a program slot of the console.",
              .Options = "--slot\tthe console's program slot, 0 to 3",
              .Sorties = "0\twritten and read back\n1\tthe show has errors, or warnings without --yes\n"
                         "2\tthe show cannot be read\n3\ta device error, one JSON line on stderr\n"
                         "130\tCtrl-C (143 SIGTERM): the device was disconnected first",
              .Exemple = "zentora-cli upload show.tir --port /dev/ttyUSB0 --slot 1")
ZENTORA_VERBE("verify", VerbeVerify,
              "verify SHOW.tir --port PATH [--slot 0-3] [--search-list] [--json] [--yes]\n"
              "                         [--timeout SECONDS] [--lang fr|en]\n"
              "       zentora-cli verify SHOW.tir --port PATH --satellite NAME [--json] [--yes] [--timeout SECONDS]\n"
              "                         [--lang fr|en]",
              .Resume = "Compare a console slot, every programmed slot, the search list or a satellite's channel "
                        "table with the show, writing nothing into the device.",
              .Options = "--slot\tthe console's program slot, 0 to 3 (every programmed slot without it)\n"
                         "--search-list\tcompare the console's search list with the show's satellites\n"
                         "--satellite\tcompare this satellite's channel table with the show's\n"
                         "--json\tthe verdict and the differences as one JSON document on stdout",
              .Sorties = "0\tthe device holds the show\n1\tit differs (the differences on stdout)\n"
                         "2\tthe show cannot be read\n3\ta device error, one JSON line on stderr\n64\tusage",
              .Exemple = "zentora-cli verify show.tir --port /dev/ttyUSB0 --slot 1")
ZENTORA_VERBE("readback", VerbeReadback,
              "readback --port PATH --slot 0-3 -o SHOW.tir [--force] [--timeout SECONDS] [--lang fr|en]",
              .Resume = "Read a program slot of the console back into a new show file.",
              .Options = "--slot\tthe console's program slot, 0 to 3\n"
                         "--force\tread a slot that is not marked programmed (a cut upload may have left it)",
              .Sorties = "0\tread and written (what no upload could have written is listed on stderr)\n"
                         "2\tthe output cannot be written\n3\ta device error, one JSON line on stderr",
              .Exemple = "zentora-cli readback --port /dev/ttyUSB0 --slot 1 -o slot1.tir")
ZENTORA_VERBE("password", VerbePassword, "password --port PATH CODE [--timeout SECONDS] [--lang fr|en]",
              .Resume = "Set the console's firing password.",
              .Sorties = "0\tset\n1\tthe code is refused\n3\ta device error, one JSON line on stderr\n"
                         "130\tCtrl-C (143 SIGTERM): the device was disconnected first",
              .Exemple = "zentora-cli password --port /dev/ttyUSB0 1234")
ZENTORA_VERBE("satellite", VerbeSatellite,
              "satellite SHOW.tir --name NAME --port PATH [--yes] [--timeout SECONDS] [--lang fr|en]",
              .Resume = "Write a satellite's channel table from the show.",
              .Options = "--name\tthe satellite's name in the show",
              .Sorties = "0\twritten\n1\tno satellite of that name\n2\tthe show cannot be read\n"
                         "3\ta device error, one JSON line on stderr\n"
                         "130\tCtrl-C (143 SIGTERM): the device was disconnected first",
              .Exemple = "zentora-cli satellite show.tir --name S1 --port /dev/ttyUSB0 --yes")
ZENTORA_VERBE("list", VerbeList,
              "list read --port PATH [-o FILE] [--timeout SECONDS] [--lang fr|en]\n"
              "       zentora-cli list write --port PATH FILE [--timeout SECONDS] [--lang fr|en]",
              .Resume = "Read the console's satellite search list (printed, or saved with -o), or write a list file.",
              .Sorties = "0\tdone\n2\ta file cannot be read or written\n3\ta device error, one JSON line on stderr\n"
                         "130\tCtrl-C (143 SIGTERM): the device was disconnected first",
              .Exemple = "zentora-cli list read --port /dev/ttyUSB0 -o search.lst")
ZENTORA_VERBE("salvo", VerbeSalvo,
              "salvo SHOW.tir -o OUT.tir --first N --count N [--channel C]\n"
              "                         [--manual OFFSET | --automatic] [--interval T] [--accel A]\n"
              "                         [--overwrite] [--priority total|delay] [--lang fr|en]",
              .Resume = "Write a salvo of shots into a copy of the show.",
              .Options = "--first\tthe salvo's first shot\n--count\thow many shots\n"
                         "--channel\tthe first shot's channel; the others follow it\n"
                         "--manual\tthe first shot is manual, at this time in seconds\n"
                         "--automatic\tthe first shot is automatic\n--interval\tseconds between two shots\n"
                         "--accel\thow much the interval shrinks or grows from shot to shot\n"
                         "--overwrite\twrite over the following shots instead of inserting\n"
                         "--priority\tkeep the following shots' total times or their delays (the default)",
              .Sorties = "0\twritten\n1\ta refused value (its field and range) or an insertion that does not go in\n"
                         "2\ta file cannot be read or written",
              .Exemple = "zentora-cli salvo show.tir -o out.tir --first 10 --count 4 --manual 12 --channel 40 --interval 1")
ZENTORA_VERBE("pdf", VerbePdf,
              "pdf SHOW.tir -o OUT.pdf [--report times|outputs|satellite|presses] [--satellite NAME]\n"
              "                       [--type 0|1|2] [--lang fr|en] [--paper A5|A4|A3|Letter|Legal] [--landscape]",
              .Resume = "Print a report of the show into a PDF file, as the editor prints it.",
              .Options = "--report\tthe shot table (times), the satellite outputs by shot, one satellite's report or the press sheet\n"
                         "--satellite\tthe satellite of --report satellite\n"
                         "--type\tthe satellite report: 0 outputs, 1 outputs with channels, 2 output board\n"
                         "--paper\tthe paper size (A4 by default)\n--landscape\tlandscape pages",
              .Sorties = "0\twritten\n1\tthe show has no satellite for that report\n2\ta file cannot be read or written",
              .Exemple = "zentora-cli pdf show.tir -o show.pdf --report times --paper A4")
ZENTORA_VERBE("timeline", VerbeTimeline,
              "timeline SHOW.tir -o FILE.png|FILE.pdf [--width PIXELS] [--lanes satellites|groups] [--lang fr|en]",
              .Resume = "Draw the show's timeline as a PNG picture or a one-page PDF overview.",
              .Options = "--width\tthe picture's width in pixels (1600 by default)\n"
                         "--lanes\tone lane per satellite (the default) or one per sixty-group of channels",
              .Sorties = "0\twritten\n2\ta file cannot be read or written",
              .Exemple = "zentora-cli timeline show.tir -o show.png --width 2400")
ZENTORA_VERBE("export-csv", VerbeExportCsv,
              "export-csv SHOW.tir -o OUT.csv [--lang fr|en] [--separator ';'|','] [--decimal ','|'.']",
              .Resume = "Write the shot table as a spreadsheet file (UTF-8 with a byte-order mark).",
              .Options = "--separator\tthe field separator (\";\" with a decimal comma)\n"
                         "--decimal\tthe decimal mark (the locale's by default)",
              .Sorties = "0\twritten\n2\ta file cannot be read or written",
              .Exemple = "zentora-cli export-csv show.tir -o show.csv")
ZENTORA_VERBE("import-csv", VerbeImportCsv, "import-csv IN.csv -o OUT.tir [--lang fr|en]",
              .Resume = "Make a show from a spreadsheet file; refused rows are listed with their line numbers.",
              .Sorties = "0\twritten, every row kept\n1\twritten, some rows refused\n2\ta file cannot be read or written",
              .Exemple = "zentora-cli import-csv table.csv -o show.tir")
ZENTORA_VERBE("render", VerbeRender, "render SHOW.tir -o FILE.wav [--lang fr|en]",
              .Resume = "Write the show's music with a short click at every shot's time, for checking by ear.",
              .Sorties = "0\twritten\n1\tthe show has errors\n2\ta file (the show, its music or the output) cannot be read or written",
              .Exemple = "zentora-cli render show.tir -o show.wav")
ZENTORA_VERBE("cuetrack", VerbeCuetrack, "cuetrack SHOW.tir -o FILE.wav [--music] [--strict] [--lang fr|en]",
              .Resume = "Write the operator's cue track: three short beeps and a long one at each planned press.",
              .Options = "--music\tthe music on the left channel, the cues on the right\n"
                         "--strict\texit 1 when a press comes too soon after the previous one for its countdown",
              .Sorties = "0\twritten\n1\twith --strict, a press too close to the previous one\n2\ta file cannot be read or written",
              .Exemple = "zentora-cli cuetrack show.tir -o cues.wav --music")
ZENTORA_VERBE("beats", VerbeBeats, "beats MUSIC -o marks.json [--lang fr|en]",
              .Resume = "Find the beats of a music file and write them with its tempo as JSON.",
              .Sorties = "0\twritten\n2\ta file cannot be read or written",
              .Exemple = "zentora-cli beats music.flac -o marks.json")
