// The search command between the dialog, the result windows and the documents' entry screens.
#include "app/find_commands.h"

#include "app/child_frame.h"
#include "app/find_dialog.h"
#include "app/find_result_window.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/print_commands.h"
#include "app/view_widget.h"
#include "entry/found_line_show.h"
#include "output/found_lines_print.h"
#include "platform/prompter.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

#include <QMdiArea>

namespace ledgora {
namespace {

// Runs a search from the dialog to a result window and leads from a found line back to the entry
// screen. Each document has at most one result window, held in windows_ and reused by later
// searches. The window calls back into this object to show a line or print its table, and it
// leaves the map when it is destroyed. Both the window and the remembered form are dropped when
// the document closes.
const std::string& NoEntryScreenMessage() {
    return "記入画面がないため、この行を表示できません。\n\n解説：\n辞書編集や集計の画面を閉じて記入画面に戻ってから選んでください。"_j;
}

// The document's window that shows the entry screen: the active one first.
CChildFrame* EntryFrameOf(CMainFrame& frame, CLedgoraDoc& doc) {
    CChildFrame* active = frame.ActiveFrame();
    if (active != nullptr && &active->Doc() == &doc &&
        active->View().Core().ScreenModeNow() == kScreenKinyu) {
        return active;
    }
    // No match in the active window, so another window of the same document will do.
    for (CChildFrame* child : frame.FramesOf(doc)) {
        if (child->View().Core().ScreenModeNow() == kScreenKinyu) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

FindCommands::FindCommands(CLedgoraApp& app, CMainFrame& frame, PrintCommands& print)
    : app_(app), frame_(frame), print_(print) {}

// The windows go first, so that none tells this object of its end after it is gone.
FindCommands::~FindCommands() {
    std::map<const CLedgoraDoc*, FindResultWindow*> windows;
    // Emptied first, so the map holds no pointer to a window that is being deleted.
    windows.swap(windows_);
    for (auto& [doc, window] : windows) {
        // The handler was connected without a receiver object, so Qt would not drop it when this
        // object ends.
        QObject::disconnect(window, &QObject::destroyed, nullptr, nullptr);
        delete window;
    }
}

CommandState FindCommands::State() const {
    return {frame_.ActiveFrame() != nullptr, false};
}

void FindCommands::Run() {
    CChildFrame* active = frame_.ActiveFrame();
    if (active == nullptr) {
        return;
    }
    CLedgoraDoc& doc = active->Doc();
    // A document's first search creates a default form here. DocumentClosed must erase it, because
    // the key is an address that a later document could get again.
    LineSearchForm& form = lastForms_[&doc];
    std::optional<LineSearchConditions> conditions =
        RunFindDialog(&frame_, doc.GetBook().GetDic(), form, app_.GetPrompter());
    // No conditions means no search, and a result window already open keeps its lines.
    if (!conditions) {
        return;
    }
    FindResultWindow& window = WindowFor(doc);
    window.Search(*conditions);
    window.show();
    window.raise();
    window.activateWindow();
}

FindResultWindow& FindCommands::WindowFor(CLedgoraDoc& doc) {
    if (FindResultWindow* window = ResultWindow(doc)) {
        return *window;
    }
    // The callbacks hold the document by reference, so the window must not outlive it;
    // DocumentClosed sees to that.
    FindResultServices services{
        app_.GetPrompter(), app_.GetDialogs(), app_.GetClipboard(),
        [this, &doc](const FoundLine& found, const LineSearchConditions& conditions) {
            ShowLine(doc, found, conditions);
        },
        [this, &doc](const FoundLineTable& table, bool preview) { Print(doc, table, preview); }};
    auto* window = new FindResultWindow(doc, std::move(services), &frame_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A window the user closes deletes itself, and this removes its entry, so the next search
    // makes a new one instead of finding a dead pointer.
    QObject::connect(window, &QObject::destroyed, [this, &doc] { windows_.erase(&doc); });
    windows_[&doc] = window;
    return *window;
}

FindResultWindow* FindCommands::ResultWindow(const CLedgoraDoc& doc) const {
    auto found = windows_.find(&doc);
    return found == windows_.end() ? nullptr : found->second;
}

void FindCommands::BooksChanged(CLedgoraDoc& doc) {
    if (FindResultWindow* window = ResultWindow(doc)) {
        window->BooksChanged();
    }
}

void FindCommands::DocumentClosed(CLedgoraDoc& doc) {
    lastForms_.erase(&doc);
    if (FindResultWindow* window = ResultWindow(doc)) {
        // Erased before the delete; the destroyed handler then looks for the same key and removes
        // nothing.
        windows_.erase(&doc);
        delete window;
    }
}

void FindCommands::ShowLine(CLedgoraDoc& doc, const FoundLine& found,
                            const LineSearchConditions& conditions) {
    CChildFrame* child = EntryFrameOf(frame_, doc);
    if (child == nullptr) {
        app_.GetPrompter().Notice(NoEntryScreenMessage());
        return;
    }
    // The entry window is brought forward before the line is shown, and the focus moves to its
    // view last, so typing goes there and not to the result window.
    frame_.MdiArea().setActiveSubWindow(child);
    frame_.activateWindow();
    LedgoraViewWidget& view = child->View();
    ShowFoundLine(view.Core(), found, conditions);
    view.Invalidate();
    view.setFocus();
}

void FindCommands::Print(CLedgoraDoc& doc, const FoundLineTable& table, bool preview) {
    CMyPrintArray array;
    // The table is turned into a print array first, so preview and printing share the route
    // through PrintCommands.
    PrintFoundLines(array, table);
    print_.PrintArray(doc.GetBook(), array, preview);
}

}  // namespace ledgora
