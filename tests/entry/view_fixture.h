// A view on a document with recording doubles for the window, the canvas and the messages.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entry/entry_screen.h"
#include "entry/entry_state.h"
#include "platform/dialogs.h"
#include "store/ledgora_doc.h"
#include "support/book_builder.h"
#include "support/fixed_clock.h"
#include "support/memory_services.h"
#include "support/recording_canvas.h"
#include "support/recording_prompter.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {

class RecordingHost : public ViewHost {
public:
    struct ScrollBar {
        int maximum = -1;
        int position = -1;
    };

    void Invalidate() override { ++invalidations; }
    void CloseFrame() override { ++closeRequests; }
    void MaximizeFrame() override { ++maximized; }
    bool IsOnlyWindowOfDocument() const override { return true; }
    void OpenWindowOnDocument() override { ++windowsOpened; }
    void SendChangeNotice(int notice, bool includeSelf) override {
        notices.emplace_back(notice, includeSelf);
    }
    bool HasFocus() const override { return focus; }
    void PlaceScrollBar(ScrollBarId bar, const Rect& rect) override { placed[bar] = rect; }
    void ShowScrollBar(ScrollBarId, bool) override {}
    void SetScrollBar(ScrollBarId bar, int maximum, int position) override {
        bars[bar] = {maximum, position};
    }
    void SetBusyCursor(bool) override {}
    void SetInputMethodOpen(bool) override {}

    int invalidations = 0;
    int closeRequests = 0;
    int maximized = 0;
    int windowsOpened = 0;
    bool focus = true;
    std::vector<std::pair<int, bool>> notices;
    std::map<ScrollBarId, Rect> placed;
    std::map<ScrollBarId, ScrollBar> bars;
};

class NoDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
};

// 800 × 600 pixels with a 12-pixel font 6 pixels wide: line height 18, character unit 9,
// 17 book lines and 9 panel rows.
class ViewFixture {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit ViewFixture(CalendarDate today = {2004, 3, 15})
        : clock(today), builder(doc.GetBook()) {}

    Book& GetBook() { return doc.GetBook(); }
    CLedgoraView& View() { return *view; }
    ViewState& State() { return view->State(); }

    // Opens the window and paints its first screen.
    void Open() {
        view = std::make_unique<CLedgoraView>(
            doc, ViewServices{prompter, clock, dialogs, clipboard, host});
        // The drawing tests see the entry screen's display alone, without its input.
        view->SetDisplay(kScreenKinyu, std::make_unique<EntryScreen>(*view));
        view->SetScreenState(kScreenKinyu, std::make_unique<EntryState>());
        view->OnInitialUpdate(canvas, kWidth, kHeight);
        view->OnPaint(canvas, {0, 0, kWidth, kHeight});
    }
    // A paint of the intact surface: only what changed is drawn.
    void Paint() {
        canvas.Clear();
        view->OnPaint(canvas, {});
    }

    CLedgoraDoc doc;
    RecordingPrompter prompter;
    FixedClock clock;
    NoDialogs dialogs;
    MemoryClipboard clipboard;
    RecordingHost host;
    RecordingCanvas canvas;
    BookBuilder builder;
    std::unique_ptr<CLedgoraView> view;
};

}  // namespace ledgora::testing
