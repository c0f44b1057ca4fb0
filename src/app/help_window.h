// The program's own help window: the shipped help page in a QTextBrowser.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace ledgora {

class Prompter;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // A browser that cannot be started is told through the prompter.
    HelpWindow(QWidget* parent, Prompter& prompter);

    // Shows the page (a local HTML file) and brings the window to the front.
    void ShowPage(const QString& path);
    QTextBrowser& Browser() { return *browser_; }

protected:
    // Escape closes the window, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
    QString page_;
};

}  // namespace ledgora
