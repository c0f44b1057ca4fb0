// The import command: the file, its reading with progress, the window, and the views after.
#include "app/import_commands.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>

#include "app/child_frame.h"
#include "app/import_window.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "entry/kinyu_import.h"
#include "import/statement_source.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/prompter.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

using namespace literals;

// Reads the file with a progress bar that can cancel; nothing after the message of a failure.
std::optional<std::string> ReadWithProgress(const std::string& path, QWidget* parent,
                                            Prompter& prompter) {
    // The bar counts thousandths instead of bytes, because its range is an int and a file size may
    // not fit in one.
    QProgressDialog progress(QString::fromUtf8("明細を読み込んでいます..."),
                             QString::fromUtf8("中止"), 0, 1000, parent);
    progress.setWindowModality(Qt::WindowModal);
    // A file that is read within about half a second shows no dialog at all.
    progress.setMinimumDuration(500);
    std::string error;
    // The callback runs during the reading, and its return value tells the reader whether to go
    // on.
    std::string bytes = ReadStatementFile(path, error, [&](std::size_t done, std::size_t total) {
        // 3,000,000 of 12,000,000 bytes gives 250. A total of zero counts as finished, which also
        // avoids dividing by it.
        progress.setValue(total == 0 ? 1000 : static_cast<int>(done * 1000 / total));
        if (progress.isVisible()) {
            QApplication::processEvents();  // a large file: its cancel button answers
        }
        return !progress.wasCanceled();
    });
    // The error text alone decides: empty bytes without an error are still returned, and
    // ImportFile deals with a file that has no rows.
    if (!error.empty()) {
        prompter.Notice(error);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

ImportCommands::ImportCommands(CLedgoraApp& app, CMainFrame& frame, SettingsStore& settings)
    : app_(app), frame_(frame), settings_(settings) {}

CommandState ImportCommands::State() const {
    LedgoraViewWidget* view = frame_.ActiveView();
    // The null check comes first, since there may be no active view to ask.
    return {view != nullptr && CanImportLines(view->Core()), false};
}

void ImportCommands::Run() {
    FileDialogRequest request{"明細の取り込み"_j, "", "明細 (*.csv *.tsv *.txt)"_j};
    request.moreFilters = {"All Files (*.*)"};
    std::optional<std::string> path = app_.GetDialogs().OpenFile(request);
    // No path means the file dialog was cancelled, which needs no message.
    if (path) {
        ImportFile(*path);
    }
}

// Checks the view, reads the file, then opens the import window on the result. The check repeats
// that of State() because this can be called with a path directly, without the command having been
// enabled, and it comes before the reading so that no time is spent on a file that has nowhere to
// go.
void ImportCommands::ImportFile(const std::string& path) {
    LedgoraViewWidget* view = frame_.ActiveView();
    if (view == nullptr || !CanImportLines(view->Core())) {
        app_.GetPrompter().Notice("明細の取り込みは記入画面で行ってください。"_j);
        return;
    }
    std::optional<std::string> bytes = ReadWithProgress(path, &frame_, app_.GetPrompter());
    // Silent, as ReadWithProgress has already shown the message.
    if (!bytes) {
        return;
    }
    CLedgoraDoc& doc = view->Doc();
    // The last service lets the window bring the imported lines into the view that was active when
    // the import began.
    ImportWindowServices services{app_.GetPrompter(), settings_, app_.GetClock().Today().year,
                                  [view] { ShowImportedLines(view->Core()); }};
    // Constructed before it is shown, because its Source() is needed to decide whether to show it.
    // The bytes are moved in, which spares a second copy of a large file.
    ImportWindow window(doc, std::move(services),
                        QFileInfo(QString::fromStdString(path)).fileName(), std::move(*bytes),
                        &frame_);
    // A file that gives no rows at all (empty, binary, mixed encodings) gets its message only.
    const StatementSource& source = window.Source();
    // Both parts count: a source with an error but at least one row still opens the window.
    if (!source.error.empty() && source.table.RowCount() == 0) {
        app_.GetPrompter().Notice(source.error);
        return;
    }
    window.exec();
}

}  // namespace ledgora
