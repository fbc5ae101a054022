/*
 * Shows the user guide in a non-modal dialog around a QTextBrowser that starts at a local page.
 * The dialog deletes itself when closed, so every opening builds a fresh one.
 */
#include "ui/qt/principal/FenetreGuide.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace Zent {

FenetreGuide::FenetreGuide(const QString& page, const QString& titre, QWidget* parent)
    : QDialog(parent), Pages(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("FenetreGuide"));
    setWindowTitle(titre);
    // Beside the shows, not in front of them: the guide is read while working.
    setAttribute(Qt::WA_DeleteOnClose);
    Pages->setObjectName(QStringLiteral("NavigateurGuide"));
    // Links to outside sources go to the desktop browser, while links to other local pages load in
    // this browser.
    Pages->setOpenExternalLinks(true);
    Pages->setSource(QUrl::fromLocalFile(page));
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Closing through the button also deletes the dialog, because WA_DeleteOnClose is set.
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Pages);
    colonne->addWidget(boutons);
    resize(820, 640);
}

} // namespace Zent
