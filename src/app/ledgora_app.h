// The program object: start-up, the open documents, their windows and the per-user settings.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "app/app_services.h"
#include "app/program_options.h"
#include "app/view_context.h"
#include "shell/document_list.h"
#include "shell/font_setting.h"
#include "shell/untitled_namer.h"

class QPrinter;
class QTimer;

namespace ledgora {

class CChildFrame;
class HelpWindow;
class CMainFrame;
class DocumentCommands;
class QtSettingsStore;
class RecentFileList;
class SettingsStore;
class SingleInstance;

class CLedgoraApp : public QObject, public ViewContext {
    Q_OBJECT

public:
    explicit CLedgoraApp(AppServices services = {});
    ~CLedgoraApp() override;

    // The start-up sequence; false when the program must end at once.
    bool InitInstance(const ProgramOptions& options);

    CMainFrame& MainFrame() { return *mainFrame_; }
    const RecentFileList& Recent() const { return *recent_; }
    std::size_t DocumentCount() const { return documents_.Count(); }

    // --- Commands ---
    void OnFileNew();
    void OnFileOpen();
    void OpenRecentFile(std::size_t index);
    // Opens the file, or activates the window of the document that has it open.
    CLedgoraDoc* OpenDocumentFile(const std::string& path);
    void SaveDocument(CLedgoraDoc& doc);
    void SaveDocumentAs(CLedgoraDoc& doc);
    // ファイル → バックアップから開く…: the chosen backup of the document's file as a new
    // untitled document.
    void OpenBackup(const CLedgoraDoc& doc);
    // The save question, then every window of the document closes.
    void CloseDocument(CLedgoraDoc& doc);
    void ShowAbout();
    void ShowHelpTopic(int command);
    // The help page in the program's own window; a message when it is not installed.
    void OpenHelpPage();
    HelpWindow* Help() const { return helpWindow_; }

    // --- Fonts and the printer of the print commands ---
    const FontSetting& PrintFontSetting() const { return printFont_; }
    void SetPrintFont(const FontSetting& font) { printFont_ = font; }
    const FontSetting& ScreenFontSetting() const { return screenFont_; }
    // Keeps the screen font; every window lays itself out again with it.
    void SetScreenFont(const FontSetting& font);
    // The user's settings of the program (saved import formats among them).
    SettingsStore& Settings();
    // The program's printer, kept from one print to the next.
    QPrinter& Printer();

    // --- Windows ---
    bool CanCloseWindow(CChildFrame& frame);
    void OnWindowDestroyed(CChildFrame& frame);
    // Every modified document's question; false when one of them stays open.
    bool SaveAllModified();
    // The main window closes: its placement is kept and the program ends.
    void OnMainFrameClosed();

    // --- ViewContext ---
    Prompter& GetPrompter() override { return *prompter_; }
    Dialogs& GetDialogs() override { return *dialogs_; }
    const Clock& GetClock() const override { return *clock_; }
    Clipboard& GetClipboard() override { return *clipboard_; }
    QFont ScreenFont() const override;
    int WindowCount(const CLedgoraDoc& doc) const override;
    void OpenWindow(CLedgoraDoc& doc) override;
    void SendChangeNotice(const LedgoraViewWidget& sender, int notice, bool includeSelf) override;
    void ViewStateChanged() override;

private:
    void CreateServices();
    bool StartSingleInstance(const std::optional<std::string>& file);
    // The file named on the command line, else the most recent one; nothing when none opens.
    CLedgoraDoc* OpenAtStart(const std::optional<std::string>& file);
    CLedgoraDoc& AddDocument(std::unique_ptr<CLedgoraDoc> doc);
    void ExitInstance();
    void StartRecoveryTimers();
    void WriteRecoveryCopies();

    AppServices services_;
    std::unique_ptr<Prompter> ownPrompter_;
    std::unique_ptr<Dialogs> ownDialogs_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<Clipboard> ownClipboard_;
    Prompter* prompter_ = nullptr;
    Dialogs* dialogs_ = nullptr;
    const Clock* clock_ = nullptr;
    Clipboard* clipboard_ = nullptr;

    std::unique_ptr<QtSettingsStore> settings_;
    std::unique_ptr<SingleInstance> instance_;
    FontSetting screenFont_;
    FontSetting printFont_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<RecentFileList> recent_;
    UntitledNamer namer_;
    std::unique_ptr<DocumentCommands> commands_;
    DocumentList documents_;
    std::unique_ptr<CMainFrame> mainFrame_;
    HelpWindow* helpWindow_ = nullptr;  // a child of the main frame
    bool ending_ = false;
    QTimer* recoveryTimer_ = nullptr;  // children of the program object
    QTimer* idleTimer_ = nullptr;
    bool recoveryFailureSaid_ = false;
    static constexpr int kIdleMilliseconds = 30 * 1000;
};

}  // namespace ledgora
