// The program object: start-up in its fixed order, documents and windows, program end.
#include "app/ledgora_app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTimer>
#include <algorithm>

#include "app/about_dialog.h"
#include "app/child_frame.h"
#include "app/find_commands.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app/qt_clipboard.h"
#include "app/qt_dialogs.h"
#include "app/qt_prompter.h"
#include "app/qt_settings_store.h"
#include "app/qt_text.h"
#include "app/screen_font.h"
#include "app/single_instance.h"
#include "app/view_accessible.h"
#include "app/view_widget.h"
#include "platform/clock.h"
#include "shell/backup_open.h"
#include "shell/document_commands.h"
#include "shell/help_page.h"
#include "shell/help_topics.h"
#include "shell/recent_file_list.h"
#include "shell/safety_guard.h"
#include "shell/safety_settings.h"
#include "shell/shell_texts.h"
#include "shell/window_placement.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// The help page beside the program in the build tree, or in the installed data folder.
QString ShippedHelpPage() {
    QDir dir(QCoreApplication::applicationDirPath());
    // The page beside the program wins over the installed one. An empty result tells OpenHelpPage
    // that neither exists.
    for (const QString& candidate : {dir.filePath(kHelpPageFile),
                                     dir.filePath(QString("../share/ledgora/") + kHelpPageFile)}) {
        if (QFileInfo::exists(candidate)) {
            return QFileInfo(candidate).canonicalFilePath();
        }
    }
    return {};
}

}  // namespace

CLedgoraApp::CLedgoraApp(AppServices services) : services_(std::move(services)) {
    CreateServices();
}

CLedgoraApp::~CLedgoraApp() {
    // Set before the main frame goes, because windows that report their end during its destruction
    // reach OnWindowDestroyed, which must then leave mainFrame_ alone.
    ending_ = true;
    mainFrame_.reset();
}

void CLedgoraApp::CreateServices() {
    // The main frame does not exist yet, so the parent is looked up at each call rather than
    // stored now.
    auto parent = [this]() -> QWidget* { return mainFrame_.get(); };
    if (services_.prompter == nullptr) {
        ownPrompter_ = std::make_unique<QtPrompter>(parent);
    }
    // Settled before the dialogs are made, as QtDialogs takes the prompter by reference. For each
    // service a given one goes before an own one.
    prompter_ = services_.prompter ? services_.prompter : ownPrompter_.get();
    if (services_.dialogs == nullptr) {
        ownDialogs_ = std::make_unique<QtDialogs>(parent, *prompter_);
    }
    if (services_.clock == nullptr) {
        ownClock_ = std::make_unique<SystemClock>();
    }
    if (services_.clipboard == nullptr) {
        ownClipboard_ = std::make_unique<QtClipboard>();
    }
    dialogs_ = services_.dialogs ? services_.dialogs : ownDialogs_.get();
    clock_ = services_.clock ? services_.clock : ownClock_.get();
    clipboard_ = services_.clipboard ? services_.clipboard : ownClipboard_.get();
}

// --- Start-up ---

bool CLedgoraApp::InitInstance(const ProgramOptions& options) {
    InstallViewAccessibility();
    settings_ = std::make_unique<QtSettingsStore>();
    const std::optional<std::string>& file = options.file;
    // When another instance is running, start-up ends here, before a main frame or a document
    // exists.
    if (!StartSingleInstance(file)) {
        return false;
    }
    screenFont_ = ReadFontSetting(*settings_, kScreenFontSection);
    printFont_ = ReadFontSetting(*settings_, kPrintFontSection);
    recent_ = std::make_unique<RecentFileList>(*settings_);
    commands_ = std::make_unique<DocumentCommands>(*prompter_, *dialogs_, *recent_, namer_);
    mainFrame_ = std::make_unique<CMainFrame>(*this);
    // Connected after mainFrame_ is made, because the handler uses it. A file sent by a second
    // start opens here and brings the window to the front.
    connect(instance_.get(), &SingleInstance::FileReceived, this, [this](const QString& path) {
        OpenDocumentFile(QStringToPath(path));
        mainFrame_->activateWindow();
        mainFrame_->raise();
    });
    CLedgoraDoc* opened = OpenAtStart(file);
    // Recovered documents come after the one opened at start, and the month option below applies
    // only to that one.
    OfferLeftRecoveries(*prompter_,
                        [this](std::unique_ptr<CLedgoraDoc> doc) { AddDocument(std::move(doc)); });
    StartRecoveryTimers();
    if (opened != nullptr && options.month) {
        for (CChildFrame* frame : mainFrame_->FramesOf(*opened)) {
            frame->View().ShowMonthOnFirstShow(*options.month);
        }
    }
    std::optional<std::string> placement = settings_->GetString(kPlacementSection, kPlacementKey);
    mainFrame_->ApplyPlacement(placement ? ParseWindowPos(*placement) : std::nullopt);
    // A check given with the services replaces the built-in one. A missing font brings a notice
    // but does not stop the start.
    bool fontInstalled = services_.japaneseFontInstalled ? services_.japaneseFontInstalled()
                                                         : JapaneseFontInstalled();
    if (!fontInstalled) {
        prompter_->Notice(ShellTexts::NoJapaneseFont());
    }
    return true;
}

bool CLedgoraApp::StartSingleInstance(const std::optional<std::string>& file) {
    instance_ = std::make_unique<SingleInstance>(services_.instanceFolder);
    std::optional<QString> forwarded;
    if (file) {
        // Made absolute here, because a relative path would depend on the folder this process was
        // started in.
        forwarded = QFileInfo(PathToQString(*file)).absoluteFilePath();
    }
    // A forwarded file ends this process without a word; when the program is already running and
    // nothing was forwarded, the user is told.
    switch (instance_->Start(forwarded)) {
        case SingleInstance::Outcome::First:
            return true;
        case SingleInstance::Outcome::Forwarded:
            return false;
        case SingleInstance::Outcome::AlreadyRunning:
            break;
    }
    prompter_->Notice(ShellTexts::AlreadyRunning());
    return false;
}

// The file asked for goes first, then the front of the recent list. The result is null when there
// is neither, or when opening fails.
CLedgoraDoc* CLedgoraApp::OpenAtStart(const std::optional<std::string>& file) {
    if (file) {
        return OpenDocumentFile(*file);
    }
    if (!recent_->Paths().empty()) {
        return OpenDocumentFile(recent_->Paths().front());
    }
    return nullptr;
}

// --- Documents ---

CLedgoraDoc& CLedgoraApp::AddDocument(std::unique_ptr<CLedgoraDoc> doc) {
    // Safety settings and the recovery copy are settled before the document joins documents_ and
    // gets its window.
    ApplySafetySettings(ReadSafetySettings(*settings_), *doc);
    AssignRecoveryCopy(*doc);
    CLedgoraDoc& added = documents_.Add(std::move(doc));
    OpenWindow(added);
    return added;
}

void CLedgoraApp::OnFileNew() {
    AddDocument(commands_->New());
}

void CLedgoraApp::OnFileOpen() {
    if (std::optional<std::string> path = commands_->AskOpenPath()) {
        OpenDocumentFile(*path);
    }
}

void CLedgoraApp::OpenRecentFile(std::size_t index) {
    if (index < recent_->Paths().size()) {
        // The path is copied, so it does not depend on the list while the file is being opened.
        OpenDocumentFile(std::string(recent_->Paths()[index]));
    }
}

CLedgoraDoc* CLedgoraApp::OpenDocumentFile(const std::string& path) {
    // A document already open under the same normal path is brought forward instead of being
    // loaded a second time.
    if (CLedgoraDoc* open = documents_.FindByPath(NormalPath(path))) {
        mainFrame_->Activate(*open);
        return open;
    }
    std::unique_ptr<CLedgoraDoc> doc = commands_->Open(path);
    // Without the lock the loaded document is thrown away and the caller gets null.
    if (doc && !LockOpenedDocument(*doc, *prompter_)) {
        doc.reset();
    }
    // Runs after a failed open as well, not only when a document was added.
    mainFrame_->RebuildMenus();
    return doc ? &AddDocument(std::move(doc)) : nullptr;
}

void CLedgoraApp::SaveDocument(CLedgoraDoc& doc) {
    commands_->Save(doc);
    mainFrame_->DocumentsChanged();
}

void CLedgoraApp::SaveDocumentAs(CLedgoraDoc& doc) {
    commands_->SaveAs(doc);
    mainFrame_->DocumentsChanged();
}

void CLedgoraApp::OpenBackup(const CLedgoraDoc& doc) {
    if (std::unique_ptr<CLedgoraDoc> opened = OpenBackupOf(doc, *dialogs_, *prompter_, namer_)) {
        AddDocument(std::move(opened));
    }
}

void CLedgoraApp::CloseDocument(CLedgoraDoc& doc) {
    // The question about unsaved changes is asked once for the document, so its windows then close
    // without asking again.
    if (!commands_->SaveModified(doc)) {
        return;
    }
    for (CChildFrame* frame : mainFrame_->FramesOf(doc)) {
        frame->CloseWithoutQuestion();
    }
}

bool CLedgoraApp::SaveAllModified() {
    for (CChildFrame* frame : mainFrame_->Frames()) {
        // Only a document's first window asks, so a document with two windows brings one question.
        // The first refusal ends the round with false, while documents saved before it stay saved.
        if (mainFrame_->FramesOf(frame->Doc()).front() == frame &&
            !commands_->SaveModified(frame->Doc())) {
            return false;
        }
    }
    return true;
}

// --- Help ---

void CLedgoraApp::ShowAbout() {
    AboutDialog dialog(mainFrame_.get());
    dialog.exec();
}

void CLedgoraApp::ShowHelpTopic(int command) {
    if (const HelpTopic* topic = FindHelpTopic(command)) {
        prompter_->Notice(topic->message);
    }
}

void CLedgoraApp::OpenHelpPage() {
    // A page named in the services replaces the shipped one, but it too must exist.
    QString page = services_.helpPage.isEmpty() ? ShippedHelpPage() : services_.helpPage;
    if (page.isEmpty() || !QFileInfo::exists(page)) {
        prompter_->Notice(ShellTexts::HelpMissing());
        return;
    }
    // The window is made on first use and then shown again with the page.
    if (helpWindow_ == nullptr) {
        helpWindow_ = new HelpWindow(mainFrame_.get(), *prompter_);
    }
    helpWindow_->ShowPage(page);
}

// --- Windows ---

bool CLedgoraApp::CanCloseWindow(CChildFrame& frame) {
    // Another window still holds the document, so nothing can be lost yet; only the last one asks
    // about saving.
    if (WindowCount(frame.Doc()) > 1) {
        return true;
    }
    return commands_->SaveModified(frame.Doc());
}

void CLedgoraApp::OnWindowDestroyed(CChildFrame& frame) {
    CLedgoraDoc& doc = frame.Doc();
    if (ending_) {
        documents_.Remove(doc);
        return;
    }
    // The frame leaves the list first, so the test below sees only the windows that remain.
    mainFrame_->RemoveFrame(&frame);
    if (mainFrame_->FramesOf(doc).empty()) {
        // The search is told while the document is still in documents_; Remove comes after.
        mainFrame_->Find().DocumentClosed(doc);
        documents_.Remove(doc);
    }
    mainFrame_->DocumentsChanged();
}

void CLedgoraApp::OnMainFrameClosed() {
    // The placement is read while the main frame still has its windows, before they are closed.
    settings_->SetString(kPlacementSection, kPlacementKey,
                         FormatWindowPos(mainFrame_->CurrentPlacement()));
    // Goes through a copy, because a closing window can take itself out of the frame list by way
    // of OnWindowDestroyed.
    for (CChildFrame* frame : std::vector<CChildFrame*>(mainFrame_->Frames())) {
        frame->CloseWithoutQuestion();
    }
    ExitInstance();
}

// Program end: the fonts are written back and the single-instance lock is released.
void CLedgoraApp::ExitInstance() {
    WriteFontSetting(*settings_, kScreenFontSection, screenFont_);
    WriteFontSetting(*settings_, kPrintFontSection, printFont_);
    // The settings are written out before the instance lock goes, so a program started right
    // afterwards finds them complete.
    settings_->Sync();
    instance_.reset();
}

// --- ViewContext ---

QFont CLedgoraApp::ScreenFont() const {
    return ScreenFontFor(screenFont_);
}

void CLedgoraApp::SetScreenFont(const FontSetting& font) {
    screenFont_ = font;
    for (CChildFrame* frame : mainFrame_->Frames()) {
        frame->View().ScreenFontChanged();
    }
}

SettingsStore& CLedgoraApp::Settings() {
    return *settings_;
}

QPrinter& CLedgoraApp::Printer() {
    // Made on first request and kept, so later calls get the same printer with its settings.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

int CLedgoraApp::WindowCount(const CLedgoraDoc& doc) const {
    return static_cast<int>(mainFrame_->FramesOf(doc).size());
}

void CLedgoraApp::OpenWindow(CLedgoraDoc& doc) {
    mainFrame_->AddFrame(new CChildFrame(*this, doc));
}

void CLedgoraApp::SendChangeNotice(const LedgoraViewWidget& sender, int notice, bool includeSelf) {
    CLedgoraDoc& doc = const_cast<LedgoraViewWidget&>(sender).Doc();
    for (CChildFrame* frame : mainFrame_->FramesOf(doc)) {
        // The sender is passed over unless includeSelf is set; the document's other windows are
        // told in either case.
        if (&frame->View() != &sender || includeSelf) {
            frame->View().Core().OnChangeNotice(notice);
        }
    }
    // The search hears of changed books after the views have been told.
    if (notice == kNoticeBooksChanged) {
        mainFrame_->Find().BooksChanged(doc);
    }
}

void CLedgoraApp::ViewStateChanged() {
    mainFrame_->ScheduleCommandUpdate();
    // Documents can open before StartRecoveryTimers has run, when idleTimer_ is still null.
    // Starting a running timer begins its wait anew, so it fires only after a full idle interval
    // without another call.
    if (idleTimer_ != nullptr && recoveryTimer_->isActive()) {
        idleTimer_->start();
    }
}

// --- Recovery copies ---

// Every few minutes, and after a while without input, the documents with unsaved changes
// write their recovery copies.
void CLedgoraApp::StartRecoveryTimers() {
    int minutes = ReadSafetySettings(*settings_).recoveryMinutes;
    // Made before idleTimer_, since ViewStateChanged tests only idleTimer_ for null and then uses
    // both.
    recoveryTimer_ = new QTimer(this);
    idleTimer_ = new QTimer(this);
    idleTimer_->setSingleShot(true);
    idleTimer_->setInterval(kIdleMilliseconds);
    connect(recoveryTimer_, &QTimer::timeout, this, &CLedgoraApp::WriteRecoveryCopies);
    connect(idleTimer_, &QTimer::timeout, this, &CLedgoraApp::WriteRecoveryCopies);
    // With 0 minutes this timer stays inactive, and ViewStateChanged then never starts the idle
    // timer either, so no copies are written by time. A setting of 5 gives 300000 milliseconds.
    // The setting is read once, when the timers are made.
    if (minutes > 0) {
        recoveryTimer_->start(minutes * 60 * 1000);
    }
}

void CLedgoraApp::WriteRecoveryCopies() {
    std::vector<CLedgoraDoc*> written;
    for (CChildFrame* frame : mainFrame_->Frames()) {
        CLedgoraDoc& doc = frame->Doc();
        // Frames are windows, not documents; the list keeps a document with several windows from
        // being handled more than once in a round.
        if (std::find(written.begin(), written.end(), &doc) == written.end()) {
            written.push_back(&doc);
            WriteRecoveryIfChanged(doc, *prompter_, recoveryFailureSaid_);
        }
    }
}

}  // namespace ledgora
