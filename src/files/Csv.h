#pragma once

#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zent::Fichier {

// The shot table as a spreadsheet file: a header row with the time table's
// titles, one row per shot (number, channel, type text, delay and time in
// seconds, h:mm:ss,d, description); RFC 4180 quoting, UTF-8 with a
// byte-order mark, CR LF line ends.
std::string ExporteCsv(Spectacle& spectacle, Langue langue, char separateur, char decimal);
// ";" where the decimal separator is ",", else ",".
inline char SeparateurCsvPour(char decimal) { return decimal == ',' ? ';' : ','; }
// The decimal mark of an exported table: the user's locale's (its name as
// setlocale or Qt gives it, and its decimal mark), or under the C or POSIX
// locale the interface language's.
char DecimalCsvPour(std::string_view nomLocale, char decimalLocale, Langue langue);

struct LigneCsvRefusee {
    int Ligne = 0; // line number in the file, from 1
    std::string Message;
};

struct ImportCsv {
    bool Lu = false;      // false: the file cannot be used at all (Message says why)
    std::string Message;  // Windows-1252
    int Lignes = 0;       // rows applied
    std::vector<LigneCsvRefusee> Refusees;  // rows left out
    std::vector<LigneCsvRefusee> Remarques; // rows kept, not quite as the file says
    int Remplaces = 0;    // characters outside Windows-1252, written "?"
};

// Builds a show from a spreadsheet file: columns found by their header
// (the time table's titles in either language, or channel/voie, type,
// delay/retard, time/temps, description; any case), separator ";", "," or
// tab, decimal comma or point, UTF-8 with or without byte-order mark or
// Windows-1252. Rows go through the model's operations in the file's
// order, an absolute time before a delay before an h:mm:ss,d text; a refused
// row is reported and skipped, and a row kept otherwise than it reads (its
// shot number, disagreeing times, a description cut by a separator) is
// reported as a remark. Shot 0 takes only a start row (channel 0, manual)
// from the top of the file; other rows follow a start shot of their own.
ImportCsv ImporteCsv(std::string_view octets, Spectacle& spectacle, Langue langue);

} // namespace Zent::Fichier
