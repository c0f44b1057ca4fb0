// The main window's book windows, menus, titles and placement.
#include "app/main_frame.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

#include "app/child_frame.h"
#include "app/command_router.h"
#include "app/file_drop.h"
#include "app/find_commands.h"
#include "app/import_commands.h"
#include "app/ledgora_app.h"
#include "app/menu_bar_builder.h"
#include "app/program_icon.h"
#include "app/qt_text.h"
#include "app/view_widget.h"
#include "shell/command_ids.h"
#include "shell/menu_table.h"
#include "shell/recent_file_list.h"
#include "shell/window_titles.h"
#include "store/ledgora_doc.h"

namespace ledgora {
namespace {

// Every command of both menu bars, in the order they appear.
void CollectCommands(const std::vector<MenuEntry>& entries, std::vector<int>& commands) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Command) {
            commands.push_back(entry.command);
        }
        // Recurses into nested entries of whatever depth. A command found in both menu bars is
        // collected twice, and CreateActions skips the repeat.
        CollectCommands(entry.children, commands);
    }
}

const QString kModifiedMark = QStringLiteral("[*]");

}  // namespace

CMainFrame::CMainFrame(CLedgoraApp& app)
    : app_(app), mdi_(new QMdiArea(this)), router_(std::make_unique<CommandRouter>(app, *this)) {
    setWindowIcon(ProgramIcon());
    setCentralWidget(mdi_);
    setAcceptDrops(true);
    mdi_->setBackground(QColor(128, 128, 128));
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        auto* frame = dynamic_cast<CChildFrame*>(window);
        if (frame != nullptr && std::find(frames_.begin(), frames_.end(), frame) != frames_.end()) {
            std::erase(activationHistory_, frame);
            activationHistory_.push_back(frame);
            frame->View().Activated();
        }
        RefreshTitles();
        UpdateCommandStates();
    });
    // A maximized MDI window adds its own title to the main window's; the program's title
    // already names the active document, so it is put back.
    connect(this, &QWidget::windowTitleChanged, this, [this](const QString& title) {
        if (title != title_) {
            setWindowTitle(title_);
        }
    });
    // Paste is offered while the clipboard holds text, whoever put it there.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        connect(clipboard, &QClipboard::dataChanged, this, &CMainFrame::ScheduleCommandUpdate);
    }
    CreateActions();
    RebuildMenus();
    RefreshTitles();
}

CMainFrame::~CMainFrame() {
    // The windows go first, while the frame no longer follows activation.
    disconnect(mdi_, nullptr, this, nullptr);
    // The loop walks its own copy and frames_ is empty before the first delete, so a RemoveFrame
    // call during a delete cannot upset the iteration and no lookup finds a dying frame.
    std::vector<CChildFrame*> frames = std::move(frames_);
    frames_.clear();
    for (CChildFrame* frame : frames) {
        delete frame;
    }
}

// Makes one action per command, shared by both menu bars and the shortcuts, so a state set once
// shows everywhere. Accelerator commands are collected too, since a key may belong to a command
// without a menu item.
void CMainFrame::CreateActions() {
    std::vector<int> commands;
    CollectCommands(NoDocumentMenu(), commands);
    CollectCommands(DocumentMenu(), commands);
    for (const Accelerator& accelerator : Accelerators()) {
        commands.push_back(accelerator.command);
    }
    for (int command : commands) {
        // A second action with the same shortcut would make the key ambiguous to Qt, and neither
        // action would be triggered.
        if (actions_.count(command) != 0) {
            continue;
        }
        auto* action = new QAction(this);
        connect(action, &QAction::triggered, this, [this, command] { router_->Run(command); });
        // The window itself holds the action, so its shortcut works even while the current menu
        // bar does not contain it.
        addAction(action);
        actions_[command] = action;
    }
    for (const Accelerator& accelerator : Accelerators()) {
        QList<QKeySequence> keys;
        for (const std::string& key : accelerator.keys) {
            keys.push_back(QKeySequence(QString::fromStdString(key), QKeySequence::PortableText));
        }
        // setShortcuts replaces the whole list, which is why a command's keys are gathered first.
        // The lookup finds an action because the loop above covered the accelerator commands.
        actions_[accelerator.command]->setShortcuts(keys);
    }
}

// The window menu's commands; next and previous (Ctrl+Tab, Ctrl+Shift+Tab) step through the
// book windows in the order they were opened.
void CMainFrame::RunWindowCommand(int command) {
    switch (command) {
        case command::kWindowCascade:
            mdi_->cascadeSubWindows();
            break;
        case command::kWindowTile:
            mdi_->tileSubWindows();
            break;
        case command::kWindowNext:
            mdi_->activateNextSubWindow();
            break;
        default:
            mdi_->activatePreviousSubWindow();
            break;
    }
}

std::vector<WindowListItem> CMainFrame::WindowList() {
    std::vector<WindowListItem> items;
    for (CChildFrame* frame : frames_) {
        // The title as its window shows it: the unsaved mark's placeholder becomes "*" or nothing.
        QString title = frame->windowTitle();
        title.replace("[*]", frame->isWindowModified() ? "*" : "");
        items.push_back(
            {title, frame == ActiveFrame(), [this, frame] { mdi_->setActiveSubWindow(frame); }});
    }
    return items;
}

FindCommands& CMainFrame::Find() {
    return router_->Find();
}

QAction* CMainFrame::Action(int command) const {
    auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

// --- Book windows ---

void CMainFrame::AddFrame(CChildFrame* frame) {
    // The frame is listed before it is shown, because the activation handler ignores frames that
    // are not in frames_. DocumentsChanged comes last and switches to the document menus when this
    // is the first window.
    frames_.push_back(frame);
    connect(frame, &CChildFrame::Closing, this, [this, frame] { ReturnFromClosing(frame); });
    mdi_->addSubWindow(frame);
    frame->showMaximized();
    frame->View().setFocus();
    DocumentsChanged();
}

void CMainFrame::RemoveFrame(CChildFrame* frame) {
    std::erase(frames_, frame);
    std::erase(activationHistory_, frame);
}

void CMainFrame::ReturnFromClosing(CChildFrame* closing) {
    // Closing a window in the background must not move the activation.
    if (mdi_->activeSubWindow() != closing) {
        return;
    }
    // Searches from the newest entry back: with the history A, C, B and B closing, C is chosen.
    auto before = std::find_if(activationHistory_.rbegin(), activationHistory_.rend(),
                               [closing](CChildFrame* frame) { return frame != closing; });
    if (before == activationHistory_.rend()) {
        return;
    }
    // After the area has made its own choice for the closed window.
    CChildFrame* previous = *before;
    // The chosen frame may be destroyed before the timer fires. Its pointer is only compared with
    // the list until it is known to be open; only then is isVisible called.
    QTimer::singleShot(0, this, [this, previous] {
        bool open = std::find(frames_.begin(), frames_.end(), previous) != frames_.end();
        if (open && previous->isVisible()) {
            mdi_->setActiveSubWindow(previous);
        }
    });
}

// Documents are compared by address, not by name or content. The result keeps the opening order,
// on which the window numbers in RefreshTitles rely.
std::vector<CChildFrame*> CMainFrame::FramesOf(const CLedgoraDoc& doc) const {
    std::vector<CChildFrame*> frames;
    for (CChildFrame* frame : Frames()) {
        if (&frame->Doc() == &doc) {
            frames.push_back(frame);
        }
    }
    return frames;
}

// The current sub-window stays known while the area is inactive (a dialog has just closed),
// when the area has no active one.
CChildFrame* CMainFrame::ActiveFrame() const {
    auto* active = dynamic_cast<CChildFrame*>(mdi_->currentSubWindow());
    if (active != nullptr && std::find(frames_.begin(), frames_.end(), active) != frames_.end()) {
        return active;
    }
    // With no usable current window the most recently opened one stands in, so the result is null
    // only when no book window is open.
    return frames_.empty() ? nullptr : frames_.back();
}

LedgoraViewWidget* CMainFrame::ActiveView() const {
    CChildFrame* frame = ActiveFrame();
    return frame != nullptr ? &frame->View() : nullptr;
}

void CMainFrame::Activate(CLedgoraDoc& doc) {
    std::vector<CChildFrame*> frames = FramesOf(doc);
    if (!frames.empty()) {
        mdi_->setActiveSubWindow(frames.front());
    }
}

void CMainFrame::DocumentsChanged() {
    RebuildMenus();
    RefreshTitles();
}

// --- Menus and command states ---

void CMainFrame::RebuildMenus() {
    MenuBarSource source;
    source.menus = Frames().empty() ? &NoDocumentMenu() : &DocumentMenu();
    source.action = [this](int command) { return Action(command); };
    source.recentPaths = app_.Recent().Paths();
    source.openRecent = [this](std::size_t index) {
        router_->Run(command::kRecentFirst + static_cast<int>(index));
    };
    source.windows = [this] { return WindowList(); };
    BuildMenuBar(*menuBar(), source);
    UpdateCommandStates();
}

void CMainFrame::ScheduleCommandUpdate() {
    // Several requests within one event share a single update.
    if (updatePending_) {
        return;
    }
    updatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, so that a request raised during it schedules another one.
        updatePending_ = false;
        UpdateCommandStates();
    });
}

void CMainFrame::UpdateCommandStates() {
    for (auto& [command, action] : actions_) {
        CommandState state = router_->State(command);
        action->setEnabled(state.enabled);
        if (std::optional<std::string> text = router_->Text(command)) {
            action->setText(ToQString(*text));
        }
        if (action->isCheckable()) {
            action->setChecked(state.checked);
        }
    }
    RefreshModifiedMarks();
}

// --- Titles ---

// Every window of a modified document shows Qt's unsaved mark in its title ("[*]").
void CMainFrame::RefreshTitles() {
    for (CChildFrame* frame : Frames()) {
        std::vector<CChildFrame*> siblings = FramesOf(frame->Doc());
        int number = static_cast<int>(std::find(siblings.begin(), siblings.end(), frame) -
                                      siblings.begin()) +
                     1;
        frame->setWindowTitle(ToQString(ChildFrameTitle(frame->Doc().GetTitle(), number,
                                                        static_cast<int>(siblings.size()))) +
                              kModifiedMark);
    }
    CChildFrame* active = ActiveFrame();
    std::string caption = active != nullptr
                              ? FromQString(active->windowTitle().remove(kModifiedMark))
                              : std::string();
    title_ = ToQString(MainFrameTitle(caption)) + kModifiedMark;
    setWindowTitle(title_);
    RefreshModifiedMarks();
}

void CMainFrame::RefreshModifiedMarks() {
    for (CChildFrame* frame : Frames()) {
        frame->setWindowModified(frame->Doc().IsModified());
    }
    CChildFrame* active = ActiveFrame();
    setWindowModified(active != nullptr && active->Doc().IsModified());
}

// --- Placement and closing ---

void CMainFrame::ApplyPlacement(const std::optional<WindowPlacement>& placement) {
    if (!placement) {
        // A first start: a normal rectangle to restore to, shown maximized.
        QRect screen = this->screen()->availableGeometry();
        // On a free area of 1600 x 1000 this gives 1200 x 750, centred by the next line.
        resize(screen.size() * 3 / 4);
        move(screen.center() - rect().center());
        showMaximized();
        return;
    }
    // Set before showing, so that a maximized window has this rectangle to return to.
    FitIntoScreen(placement->normal, {});
    if (StartsMaximized(*placement)) {
        showMaximized();
        return;
    }
    show();
    // The window's frame is known once it is shown; the whole frame goes inside the screen.
    QRect frame = frameGeometry();
    QRect inner = geometry();
    // If the frame starts at y = 0 and the inner area at y = 30, the top margin is 30. setGeometry
    // places the inner area, so the margins are taken off the free area first.
    FitIntoScreen(placement->normal,
                  QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom()));
}

// A stored rectangle from a larger or another screen is fitted into this one's free area.
void CMainFrame::FitIntoScreen(const Rect& normal, const QMargins& frameMargins) {
    QRect available = screen()->availableGeometry().marginsRemoved(frameMargins);
    // QRect's right and bottom name the last pixel, while Rect ends one past it: left 0 and width
    // 1920 give right() 1919 and a Rect right of 1920.
    Rect fitted = ledgora::FitIntoScreen(
        normal, {available.left(), available.top(), available.right() + 1, available.bottom() + 1});
    setGeometry(fitted.left, fitted.top, fitted.Width(), fitted.Height());
}

WindowPlacement CMainFrame::CurrentPlacement() const {
    // While maximized or minimized, geometry() is not the rectangle to restore, so the normal one
    // is stored.
    QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    return PlacementOnClose(isMaximized(), isMinimized(),
                            {normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1});
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The questions come before anything is torn down; one refusal leaves the window and all
    // documents open.
    if (!app_.SaveAllModified()) {
        event->ignore();
        return;
    }
    app_.OnMainFrameClosed();
    QMainWindow::closeEvent(event);
}

// --- Dropped files ---

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (CarriesLocalFiles(*event->mimeData())) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) {
    if (CarriesLocalFiles(*event->mimeData())) {
        event->acceptProposedAction();
    }
}

// The files are handled once the drop has ended, so that a message box or an opened window
// does not run inside the drag's event.
void CMainFrame::dropEvent(QDropEvent* event) {
    if (!CarriesLocalFiles(*event->mimeData())) {
        return;
    }
    event->acceptProposedAction();
    auto data = std::make_shared<QMimeData>();
    data->setUrls(event->mimeData()->urls());
    QTimer::singleShot(0, this, [this, data] {
        HandleDroppedFiles(app_, *data,
                           [this](const std::string& path) { router_->Import().ImportFile(path); });
    });
}

}  // namespace ledgora
