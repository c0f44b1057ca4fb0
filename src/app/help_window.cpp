// Help without a browser: links between topics move within the page; the desktop's browser
// is only offered as an extra.
#include "app/help_window.h"

#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/program_icon.h"
#include "app/qt_text.h"
#include "platform/prompter.h"
#include "shell/shell_texts.h"

namespace ledgora {
namespace {

// The desktop's opener, whose exit status says whether a browser took the page: an opener
// that starts but finds no browser is reported as one that cannot start.
void OpenInBrowser(QObject* owner, const QString& page, Prompter& prompter) {
    auto* opener = new QProcess(owner);
    QObject::connect(opener, &QProcess::finished, owner,
                     [opener, &prompter](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0) {
                             prompter.Notice(ShellTexts::HelpNoBrowser());
                         }
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, owner,
                     [opener, &prompter](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             prompter.Notice(ShellTexts::HelpNoBrowser());
                             opener->deleteLater();
                         }
                     });
    opener->start(QStringLiteral("xdg-open"), {page});
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent, Prompter& prompter)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser) {
    setObjectName("helpWindow");
    setWindowTitle(ToQString(ShellTexts::HelpTitle()));
    setWindowIcon(ProgramIcon());
    browser_->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox;
    QPushButton* external =
        buttons->addButton(ToQString(ShellTexts::HelpInBrowser()), QDialogButtonBox::ActionRole);
    external->setObjectName("helpInBrowser");
    QPushButton* close =
        buttons->addButton(ToQString(ShellTexts::HelpClose()), QDialogButtonBox::RejectRole);
    connect(external, &QPushButton::clicked, this,
            [this, &prompter] { OpenInBrowser(this, page_, prompter); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(720, 640);
}

void HelpWindow::ShowPage(const QString& path) {
    if (path != page_) {
        page_ = path;
        browser_->setSource(QUrl::fromLocalFile(path));
    }
    show();
    raise();
    activateWindow();
}

}  // namespace ledgora
