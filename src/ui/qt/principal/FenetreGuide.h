#pragma once

#include <QDialog>

class QTextBrowser;

namespace Zent {

// The user guide, read inside the program: its pages and pictures are
// local files, links to other pages follow in the same window.
class FenetreGuide : public QDialog {
public:
    FenetreGuide(const QString& page, const QString& titre, QWidget* parent);
    QTextBrowser* Navigateur() const { return Pages; }

private:
    QTextBrowser* Pages;
};

} // namespace Zent
