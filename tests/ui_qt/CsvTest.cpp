// Spreadsheets from the editor, and the program's icon.
#include "Application.h"

#include "files/EcrivainProgramme.h"

#include <QFile>

namespace {

using namespace Zent;
using namespace ZentTest;

TEST_F(Application, ImportThenExportACsvTable)
{
    // The file name holds an accent and a space, so the import is checked on a non-ASCII path.
    const QString csv = Chemin(QString::fromUtf8("Tableau été.csv"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Rows end in CRLF, fields are split by semicolons and delays use a decimal comma. The third
    // data row has an empty type and a delay of x, so that row is refused.
    f.write("Voie;Type;Retard;Description\r\n0;Manuel;0;D\xC3\xA9part\r\n5;Automatique;1,5;Bombe\r\n6;;x;Refus\r\n");
    f.close();
    dialogues.reponses = {csv};
    fenetre->Commande(Action::ImportCsv)->trigger();
    ASSERT_NE(fenetre->DocumentActif(), nullptr);
    auto& doc = fenetre->DocumentActif()->Document();
    EXPECT_EQ(doc.GetSpectacle().Programme.GetNbTirs(), 2u);
    EXPECT_TRUE(doc.FichierModifie());
    EXPECT_EQ(Cellule(1, 2), "5");
    ASSERT_EQ(messages.affiches.size(), 1u) << "the refused rows in one box";
    EXPECT_NE(messages.Dernier().find("ligne 4"), std::string::npos) << messages.Dernier();

    const QString sortie = Chemin("sortie.csv");
    dialogues.reponses = {sortie};
    fenetre->Commande(Action::ExportCsv)->trigger();
    QFile s(sortie);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray octets = s.readAll();
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBFTir n\xC2\xB0;Voie N\xC2\xB0;"));
    // The Bombe row comes back with channel 5 and 1,5 in three columns, keeping the decimal comma.
    EXPECT_TRUE(octets.contains("1;5;Automatique;1,5;1,5;1,5;Bombe\r\n"));
}

TEST_F(Application, AFileWithoutAChannelColumnOpensNothing)
{
    const QString csv = Chemin("sans.csv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header has no channel column, so the import opens no document and says why.
    f.write("Retard;Description\n1;a\n");
    f.close();
    dialogues.reponses = {csv};
    fenetre->Commande(Action::ImportCsv)->trigger();
    EXPECT_EQ(fenetre->DocumentActif(), nullptr);
    EXPECT_NE(messages.Dernier().find("pas de colonne des voies"), std::string::npos);
}

// File > Export as CSV or PDF onto the show's own file refuses: the show
// would be replaced with no backup.
TEST_F(Application, ExportsNeverReplaceTheShow)
{
    Spectacle s;
    s.Titre = "Soi";
    const QString show = Chemin("soi.tir");
    // The show's bytes are kept in avant so the end of the test can prove that neither export
    // touched the file.
    ASSERT_TRUE(Fichier::EcritFichierProgramme(QFile::encodeName(show).toStdString(), s, ','));
    QFile f(show);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    ASSERT_NE(fenetre->OuvreFichier(show), nullptr);
    for (Action export_ : {Action::ExportCsv, Action::ExportPdf}) {
        messages.affiches.clear();
        // Each export's save dialog is answered with the show's own path.
        dialogues.reponses = {show};
        fenetre->Commande(export_)->trigger();
        EXPECT_NE(messages.Dernier().find("est le spectacle lui-même"), std::string::npos) << messages.Dernier();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
}

TEST_F(Application, EveryWindowCarriesTheProgramsIcon)
{
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QIcon(QStringLiteral(":/zentora-suite.svg")).pixmap(32, 32).isNull()) << "the icon draws";
    // Equal cache keys mean the main window carries the application's icon itself, not merely a
    // similar one.
    EXPECT_EQ(fenetre->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

} // namespace
