// Printing goes through the program's one printer; every job computes its frame afresh.
#include "app/print_commands.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <filesystem>
#include <map>

#include "app/child_frame.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/modal_focus.h"
#include "app/page_progress.h"
#include "app/print_font.h"
#include "app/print_pages.h"
#include "app/qt_text.h"
#include "app/screen_font.h"
#include "app/screen_print_source.h"
#include "app/view_widget.h"
#include "output/page_setup.h"
#include "output/report_builder.h"
#include "platform/prompter.h"
#include "print/array_print.h"
#include "print/pdf_info.h"
#include "print/print_job.h"
#include "reports/statement_command.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// The map is built on the first call and then shared. IsViewCommand looks here to recognise a
// report and RunReport takes its kind from here, so a new report command needs an entry in this
// table to be handled at all.
const std::map<int, ReportKind>& ReportCommands() {
    using namespace command;
    static const std::map<int, ReportKind> table = {
        {kPrintYearBook, ReportKind::YearBook},
        {kPrintTaxFreeSales, ReportKind::HikazeiUriage},
        {kPrintTaxFreePurchases, ReportKind::HikazeiSiire},
        {kPrintKamokuDic, ReportKind::KamokuDic},
        {kPrintTekiyoDic, ReportKind::TekiyoDic},
        {kPrintSiwakeExplanation, ReportKind::SiwakeSetumei},
        {kPrintSiwakeList, ReportKind::SiwakeList},
    };
    return table;
}

// Run tests this table before it falls back to the reports, so a command entered in both tables
// would run as a statement.
const std::map<int, StatementKind>& StatementCommands() {
    using namespace command;
    static const std::map<int, StatementKind> table = {
        {kPrintSoleProfitLoss, StatementKind::SoleProfitLoss},
        {kPrintSoleBalance, StatementKind::SoleAssetLiability},
        {kPrintCorporateProfitLoss, StatementKind::CorporateProfitLoss},
        {kPrintCorporateBalance, StatementKind::CorporateBalanceSheet},
    };
    return table;
}

bool IsStatementCommand(int command) {
    return StatementCommands().count(command) != 0;
}

// The statements and the year reports print from the book screens only.
bool IsBookScreenCommand(int command) {
    using namespace command;
    // The dictionary and siwake reports are left out on purpose of this test: State then offers
    // them on whatever screen the active window shows.
    return IsStatementCommand(command) || command == kPrintYearBook ||
           command == kPrintTaxFreeSales || command == kPrintTaxFreePurchases;
}

// These commands work on the active window. Their branches in Run use frame_.ActiveView() without
// testing it, so they may run only while a view is active, which is the condition State reports.
bool IsViewCommand(int command) {
    using namespace command;
    return command == kFilePrint || command == kFilePrintPreview || command == kFilePageSetup ||
           command == kOptionScreenFont || ReportCommands().count(command) != 0 ||
           IsStatementCommand(command);
}

// These two need no window: they change only the program's printer and its print font.
bool IsProgramCommand(int command) {
    return command == command::kFilePrintSetup || command == command::kFilePrintFont;
}

const std::string& PrintJobFailed() {
    return "印刷ｼﾞｮﾌﾞを開始できませんでした。"_j;
}

const std::string& ScreenFontOnEntryOnly() {
    return "画面フォントの指定は最初の画面で行ってください。"_j;
}

// The record of a font chosen in the font dialog; its height is in screen pixels.
FontSetting SettingOf(const QFont& font) {
    FontSetting setting;
    // A QFont set in points returns -1 as its pixel size; QFontInfo then gives the size of the
    // font really in use.
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // The height is kept negated, so 16 pixels become -16. The lower bound of 1 keeps it from
    // being 0, which ChoosePrintFont takes to mean that no font is set.
    setting.height = -std::max(1, pixels);
    setting.weight = font.weight();
    setting.italic = font.italic() ? 1 : 0;
    setting.underline = font.underline() ? 1 : 0;
    setting.charSet = 128;
    setting.faceName = FromQString(font.family());
    return setting;
}

std::optional<FontSetting> AskFont(const QFont& initial, QWidget* parent) {
    bool ok = false;
    FocusReturn focus;
    QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    // On cancel getFont still returns a font, the initial one, so only ok tells a choice from a
    // cancel. An empty result lets each caller decide what a cancel means.
    return ok ? std::optional(SettingOf(chosen)) : std::nullopt;
}

// The print job's name and creator, which a PDF file takes as its title and creator.
void NameThePrint(QPrinter& printer, const PdfInfo& info) {
    // Both callers set these names before a painter opens the job on the printer.
    printer.setDocName(QString::fromStdString(info.title));
    printer.setCreator(QString::fromStdString(info.creator));
}

// A print to a PDF file gets the same properties as the command line's PDFs.
void AppendInfoToPdfFile(const QPrinter& printer, const PdfInfo& info) {
    // Without an output file name there is no file to append to. Callers come here only after
    // painter.end(), because the file is complete only once the painter has closed it.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        AppendPdfInfo(QStringToPath(printer.outputFileName()), info);
    }
}

// A preview of a few pages draws without a box; a longer one shows its progress.
constexpr int kPreviewPagesWithoutProgress = 20;

// A cancelled preview closes once its drawing has returned; a print started from its print
// button is abandoned like any other print.
void CancelPreviewJob(QPrintPreviewDialog& dialog, bool printing, QPrinter& printer) {
    if (printing) {
        printer.abort();
        return;
    }
    // This runs inside the dialog's own paintRequested handler. The queued call waits for the
    // event loop, whereas a direct reject would close the dialog in the middle of its drawing.
    QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
}

}  // namespace

PrintCommands::PrintCommands(CLedgoraApp& app, CMainFrame& frame) : app_(app), frame_(frame) {}

PrintCommands::~PrintCommands() = default;

bool PrintCommands::Handles(int command) const {
    return IsViewCommand(command) || IsProgramCommand(command);
}

CommandState PrintCommands::State(int command) const {
    // Answered before the active view is looked up, so that these commands stay available with no
    // window open.
    if (IsProgramCommand(command)) {
        return {true, false};
    }
    LedgoraViewWidget* view = frame_.ActiveView();
    // A book screen command also needs the right screen: with the view in a third mode the year
    // book is off, while a dictionary report, which skips this test, is still on.
    if (view != nullptr && IsBookScreenCommand(command)) {
        int mode = view->Core().ScreenModeNow();
        return {mode == kScreenKinyu || mode == kScreenDicEdit, false};
    }
    return {view != nullptr, false};
}

// Expects a command that Handles accepts. Whatever has no case of its own is taken for a statement
// or a report, and an unknown number would make the table lookup in RunReport throw.
void PrintCommands::Run(int command) {
    using namespace command;
    switch (command) {
        case kFilePrint:
        case kFilePrintPreview:
            RunScreenPrint(command == kFilePrintPreview);
            return;
        case kFilePrintSetup: {
            // The dialog edits the one shared printer directly, so its settings hold for later
            // previews and prints as well.
            QPageSetupDialog dialog(&app_.Printer(), &frame_);
            ExecModal(dialog);
            return;
        }
        case kFilePageSetup:
            RunPageSetup(frame_.ActiveView()->Doc(), app_.GetDialogs());
            frame_.ScheduleCommandUpdate();
            return;
        case kFilePrintFont:
            ChoosePrintFont();
            return;
        case kOptionScreenFont:
            ChooseScreenFont();
            return;
        default:
            if (IsStatementCommand(command)) {
                RunStatement(command);
            } else {
                RunReport(command);
            }
            return;
    }
}

void PrintCommands::RunReport(int command) {
    CLedgoraView& view = frame_.ActiveView()->Core();
    ReportScreen screen{view.ScreenModeNow(), view.State().year, view.State().month,
                        view.IsSuitotyoForm()};
    // The builder fills array_, which PreviewArray then shows; on false the preview is skipped.
    if (BuildReport(ReportCommands().at(command), view.GetBook(), screen, array_,
                    app_.GetPrompter())) {
        PreviewArray(view.GetBook());
    }
}

void PrintCommands::RunStatement(int command) {
    CLedgoraView& view = frame_.ActiveView()->Core();
    // The context is handed statement_ and array_, both members, so the table is still there for
    // PreviewArray and the statement's state outlasts this call.
    StatementContext context{view.GetBook(), view.ScreenModeNow(), app_.GetPrompter(), statement_,
                             array_};
    if (BuildStatement(StatementCommands().at(command), context, view.State().year,
                       view.State().month)) {
        PreviewArray(view.GetBook());
    }
}

// Leaves marginsBook_ null, so the margins come from the active window's book, the same one the
// callers pass for the company name.
void PrintCommands::PreviewArray(const Book& book) {
    ArrayPrint document(array_, ReadPageSetup(book.GetDic()).company);
    Preview(document);
}

void PrintCommands::PrintArray(const Book& book, const CMyPrintArray& array, bool preview) {
    // The copy replaces the table of the last output menu report, since both kinds of print share
    // array_.
    array_ = array;
    // Set before the print starts, because LastPageOf and the drawing both ask Margins(). It is
    // cleared again below, or later prints would keep taking this book's margins instead of the
    // active window's.
    marginsBook_ = &book;
    ArrayPrint document(array_, ReadPageSetup(book.GetDic()).company);
    if (preview) {
        Preview(document);
    } else {
        Print(document);
    }
    marginsBook_ = nullptr;
}

void PrintCommands::RunScreenPrint(bool preview) {
    // A null document means that the current screen has nothing to print. Otherwise the pointer
    // owns the document until the preview or print has returned.
    std::unique_ptr<PrintDocument> document = ScreenPrintOf(*frame_.ActiveView());
    if (!document) {
        app_.GetPrompter().Notice(NotOnThisScreenMessage());
        return;
    }
    if (preview) {
        Preview(*document);
    } else {
        Print(*document);
    }
}

// Reads the page setup anew on each call, so a change made between two prints, or between two
// drawings of a preview, takes effect without any further step.
PageMargins PrintCommands::Margins() const {
    const Book& book =
        marginsBook_ != nullptr ? *marginsBook_ : frame_.ActiveView()->Core().GetBook();
    return MarginsOf(ReadPageSetup(book.GetDic()));
}

std::optional<int> PrintCommands::LastPageOf(PrintDocument& document) {
    QPrinter& printer = app_.Printer();
    // Measured with the print font on the printer itself, as the job will be, so that the page
    // count matches the pages drawn.
    QFontMetrics metrics(PrintFontFor(app_.PrintFontSetting(), printer), &printer);
    Rect page{0, 0, printer.width(), printer.height()};
    Rect printable = ApplyMargins(page, Margins(), printer.logicalDpiX(), printer.logicalDpiY());
    // The frame follows from the printable area, the line height and the average character width;
    // a large font or wide margins can leave no room for a body row, and then there is no frame.
    std::optional<PageFrame> frame =
        ComputePageFrame(printable, {metrics.height(), metrics.averageCharWidth()});
    if (!frame) {
        app_.GetPrompter().Notice(NoBodyRowMessage());
        return std::nullopt;
    }
    return document.LastPage(*frame);
}

// The preview draws every page; its print button prints what was previewed.
void PrintCommands::Preview(PrintDocument& document) {
    // Only the check matters here, not the page number: when no body row fits, the user gets the
    // notice and no dialog opens.
    if (!LastPageOf(document)) {
        return;
    }
    PdfInfo info = PdfInfoFor(document);
    NameThePrint(app_.Printer(), info);
    QPrintPreviewDialog dialog(&app_.Printer(), &frame_);
    dialog.setObjectName("printPreview");
    // As large as the main window, so that a page can be read without enlarging the dialog.
    dialog.resize(frame_.size());
    // The signal comes for the first drawing, again when the page settings change, and for the
    // print button. Each time the handler asks for margins and font anew. It holds document and
    // info by reference, so both must outlive the dialog.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this, &document, &dialog, &info](QPrinter* printer) {
                         // The preview draws into pictures; its print button into the printer.
                         QPainter painter(printer);
                         // Asked while the painter is open, since a closed one has no engine; the
                         // answer is needed again after painter.end().
                         bool printing = painter.paintEngine()->type() != QPaintEngine::Picture;
                         PageProgress progress(&dialog, kPreviewPagesWithoutProgress);
                         PrintOutcome outcome =
                             PrintPages(painter, *printer, document, Margins(),
                                        PrintFontFor(app_.PrintFontSetting(), *printer),
                                        PageRange{}, progress.BeforeEachPage());
                         if (outcome == PrintOutcome::Cancelled) {
                             // Comes before painter.end(), while there is still a running job to
                             // abort.
                             CancelPreviewJob(dialog, printing, *printer);
                         }
                         painter.end();
                         if (printing && outcome == PrintOutcome::Printed) {
                             AppendInfoToPdfFile(*printer, info);
                         }
                     });
    ExecModal(dialog);
}

void PrintCommands::Print(PrintDocument& document) {
    std::optional<int> lastPage = LastPageOf(document);
    if (!lastPage) {
        return;
    }
    QPrinter& printer = app_.Printer();
    QPrintDialog dialog(&printer, &frame_);
    dialog.setObjectName("printDialog");
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The page numbers offered end at the computed last page: a document of 12 pages accepts 1 to
    // 12.
    dialog.setMinMax(1, *lastPage);
    if (ExecModal(dialog) != QDialog::Accepted) {
        return;
    }
    PageRange range;
    // Only an explicit choice of pages fills the range, so pages 3 to 5 give {3, 5}. Otherwise it
    // stays as constructed, the same value the preview passes to draw every page.
    if (printer.printRange() == QPrinter::PageRange) {
        range = {printer.fromPage(), printer.toPage()};
    }
    PrintRange(document, range);
}

// Prints with the "印刷中" box, whose button cancels between pages.
bool PrintCommands::PrintRange(PrintDocument& document, const PageRange& range) {
    QPrinter& printer = app_.Printer();
    PdfInfo info = PdfInfoFor(document);
    NameThePrint(printer, info);
    QPainter painter;
    if (!painter.begin(&printer)) {
        app_.GetPrompter().Warning(PrintJobFailed());
        return false;
    }
    FocusReturn focus(frame_.ActiveView());  // declared first: it acts once the box has gone
    // With 0 the box does not wait for a minimum number of pages, unlike in the preview.
    PageProgress progress(&frame_, 0);
    PrintOutcome outcome = PrintPages(painter, printer, document, Margins(),
                                      PrintFontFor(app_.PrintFontSetting(), printer), range,
                                      progress.BeforeEachPage());
    // The abort must precede painter.end(), which would otherwise finish the job and send the
    // pages drawn so far.
    if (outcome == PrintOutcome::Cancelled) {
        printer.abort();
    }
    painter.end();
    if (outcome == PrintOutcome::Printed) {
        AppendInfoToPdfFile(printer, info);
    }
    // True only for a completed print; a cancelled one and one without a body row both give false
    // and get no PDF properties.
    return outcome == PrintOutcome::Printed;
}

PdfInfo PrintCommands::PdfInfoFor(const PrintDocument& document) {
    const CLedgoraDoc& doc = frame_.ActiveView()->Core().Doc();
    // A document without a path goes by its title; otherwise the folder is dropped, so
    // books/shop.dat gives shop.dat.
    std::string name = doc.GetPathName().empty()
                           ? ToUtf8(doc.GetTitle())
                           : std::filesystem::path(doc.GetPathName()).filename().string();
    return {ToUtf8(document.DocumentTitle()), std::string("Ledgora ") + LEDGORA_VERSION, name};
}

void PrintCommands::ChoosePrintFont() {
    const FontSetting& current = app_.PrintFontSetting();
    // A height of 0 means that no print font has been chosen yet, so the dialog starts from the
    // application's font. A cancel leaves the setting as it was.
    QFont initial = current.height == 0 ? QGuiApplication::font() : ScreenFontFor(current);
    if (std::optional<FontSetting> chosen = AskFont(initial, &frame_)) {
        app_.SetPrintFont(*chosen);
    }
}

// The screen is laid out again whether a font was chosen or not.
void PrintCommands::ChooseScreenFont() {
    LedgoraViewWidget* view = frame_.ActiveView();
    if (view->Core().ScreenModeNow() != kScreenKinyu) {
        app_.GetPrompter().Notice(ScreenFontOnEntryOnly());
        return;
    }
    std::optional<FontSetting> chosen = AskFont(app_.ScreenFont(), &frame_);
    // After a cancel the present setting is passed back in, because it is this call that brings
    // about the new layout.
    app_.SetScreenFont(chosen ? *chosen : app_.ScreenFontSetting());
}

}  // namespace ledgora
