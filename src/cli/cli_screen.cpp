// A view core over services that do nothing: no window, no dialogs, no clipboard, a canvas
// that only measures. The month is shown and refreshed once, as a window's first paint.
#include "cli/cli_screen.h"

#include "dic/book_settings.h"
#include "entry/month_nav_show.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "print/book_screen_snapshot.h"
#include "screens/view_builder.h"
#include "store/book.h"
#include "store/ledgora_doc.h"

namespace ledgora {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

class NoWindow : public ViewHost {
public:
    void Invalidate() override {}
    void CloseFrame() override {}
    void MaximizeFrame() override {}
    bool IsOnlyWindowOfDocument() const override { return true; }
    void OpenWindowOnDocument() override {}
    void SendChangeNotice(int, bool) override {}
    bool HasFocus() const override { return false; }
    void PlaceScrollBar(ScrollBarId, const Rect&) override {}
    void ShowScrollBar(ScrollBarId, bool) override {}
    void SetScrollBar(ScrollBarId, int, int) override {}
    void SetBusyCursor(bool) override {}
    void SetInputMethodOpen(bool) override {}
};

class NoDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
};

class NoClipboard : public Clipboard {
public:
    void SetText(const std::string&) override {}
    std::string GetText() const override { return {}; }
};

// Measures a text as one average width per byte; draws nothing.
class MeasuringCanvas : public Canvas {
public:
    void FillRect(const Rect&, Rgb) override {}
    void DrawLine(int, int, int, int, Rgb) override {}
    void DrawText(const Rect&, const std::string&, TextAlign, Rgb) override {}
    void InvertRect(const Rect&) override {}
    int TextWidth(const std::string& text) const override {
        return static_cast<int>(text.size()) * kMetrics.averageCharWidth;
    }
    FontMetrics Metrics() const override { return kMetrics; }
    void DrawFramedRect(const Rect&, Rgb, const Fill&) override {}
    void DrawRoundRect(const Rect&, int, Rgb, const Fill&) override {}
    void ScrollArea(const Rect&, int) override {}

private:
    static constexpr FontMetrics kMetrics{12, 6};
};

}  // namespace

BookScreenSnapshot ScreenSnapshotOf(CLedgoraDoc& doc, int year, int month, bool suitotyo,
                                    Prompter& prompter) {
    SetSetting(doc.GetBook().GetDic(), Setting::SuitotyoForm, suitotyo ? 1 : 0);
    NoWindow window;
    NoDialogs dialogs;
    NoClipboard clipboard;
    SystemClock clock;
    MeasuringCanvas canvas;
    std::unique_ptr<CLedgoraView> view =
        BuildView(doc, ViewServices{prompter, clock, dialogs, clipboard, window});
    view->OnInitialUpdate(canvas, kWidth, kHeight);
    ShowMonth(*view, year, month);
    view->OnPaint(canvas, {0, 0, kWidth, kHeight});
    return SnapshotOfBookScreen(*view);
}

}  // namespace ledgora
