// The main window: the MDI area of the book windows, the menu bar and the accelerators.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <map>
#include <optional>
#include <vector>

#include "shell/window_placement.h"

class QAction;
class QMdiArea;

namespace ledgora {

class CChildFrame;
class CLedgoraApp;
class CLedgoraDoc;
class CommandRouter;
class FindCommands;
class LedgoraViewWidget;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CLedgoraApp& app);
    ~CMainFrame() override;

    QMdiArea& MdiArea() { return *mdi_; }
    void AddFrame(CChildFrame* frame);
    // Forgets a window that is being destroyed.
    void RemoveFrame(CChildFrame* frame);
    // The book windows in the order they were opened.
    const std::vector<CChildFrame*>& Frames() const { return frames_; }
    std::vector<CChildFrame*> FramesOf(const CLedgoraDoc& doc) const;
    CChildFrame* ActiveFrame() const;
    LedgoraViewWidget* ActiveView() const;
    void Activate(CLedgoraDoc& doc);

    // Windows or documents came or went, or a document got a new name.
    void DocumentsChanged();
    // The menu bar of the current state: the book window's while one is open.
    void RebuildMenus();
    // Recomputes the enable and check states once the current event is handled.
    void ScheduleCommandUpdate();
    void UpdateCommandStates();
    QAction* Action(int command) const;
    // The line search and its result windows.
    FindCommands& Find();

    // A missing placement shows the window maximized.
    void ApplyPlacement(const std::optional<WindowPlacement>& placement);
    WindowPlacement CurrentPlacement() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateWindowCycling();
    void RefreshTitles();
    // Puts the unsaved mark on the windows of modified documents and takes it off the others.
    void RefreshModifiedMarks();
    // Closing the active window activates the one that was active before it.
    void ReturnFromClosing(CChildFrame* closing);
    void FitIntoScreen(const Rect& normal, const QMargins& frameMargins);

    CLedgoraApp& app_;
    QMdiArea* mdi_;
    std::unique_ptr<CommandRouter> router_;
    std::map<int, QAction*> actions_;
    std::vector<CChildFrame*> frames_;
    // The frames from the least to the most recently active; closing the active one goes back
    // to the one before it (the window a row's window was opened from).
    std::vector<CChildFrame*> activationHistory_;
    bool updatePending_ = false;
    QString title_;
};

}  // namespace ledgora
