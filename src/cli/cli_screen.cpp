// A view core over services that do nothing: no window, no dialogs, no clipboard, a canvas
// that only measures. The month is shown and refreshed once, as a window's first paint.
#include "cli/cli_screen.h"

#include "dic/book_settings.h"
#include "entry/month_nav_show.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/measuring_canvas.h"
#include "platform/no_clipboard.h"
#include "platform/quiet_view_host.h"
#include "screen_print/book_screen_snapshot.h"
#include "screens/view_builder.h"
#include "store/book.h"
#include "store/ledgora_doc.h"

namespace ledgora {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

class NoDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
};

}  // namespace

BookScreenSnapshot ScreenSnapshotOf(CLedgoraDoc& doc, int year, int month, bool suitotyo,
                                    Prompter& prompter) {
    SetSetting(doc.GetBook().GetDic(), Setting::SuitotyoForm, suitotyo ? 1 : 0);
    QuietViewHost window;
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
