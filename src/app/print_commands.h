// The print commands: print, preview, printer and page setup, the two fonts and the reports of
// the output menu.
#pragma once

#include <memory>
#include <optional>

#include "print/my_print_array.h"
#include "print/page_frame.h"
#include "print/pdf_info.h"
#include "print/print_document.h"
#include "reports/statement_context.h"
#include "view/view_command.h"

class QPrinter;

namespace ledgora {

class Book;
class CLedgoraApp;
class CMainFrame;
class LedgoraViewWidget;
struct PageRange;

class PrintCommands {
public:
    PrintCommands(CLedgoraApp& app, CMainFrame& frame);
    ~PrintCommands();

    bool Handles(int command) const;
    CommandState State(int command) const;
    void Run(int command);
    // Prints or previews a report table of the book, with the book's page setup.
    void PrintArray(const Book& book, const CMyPrintArray& array, bool preview);

private:
    void RunReport(int command);
    void RunStatement(int command);
    void PreviewArray(const Book& book);
    void RunScreenPrint(bool preview);
    void Preview(PrintDocument& document);
    void Print(PrintDocument& document);
    bool PrintRange(PrintDocument& document, const PageRange& range);
    // The PDF properties of a print of the active window's document.
    PdfInfo PdfInfoFor(const PrintDocument& document);
    // The document's last page on the printer; nothing, after the notice, when the print
    // font and margins leave no body row.
    std::optional<int> LastPageOf(PrintDocument& document);
    PageMargins Margins() const;
    void ChoosePrintFont();
    void ChooseScreenFont();

    CLedgoraApp& app_;
    CMainFrame& frame_;
    // The report table of the output menu's prints, kept until the next report; the preview
    // keeps the print it shows, so its print button prints what was previewed.
    CMyPrintArray array_;
    // The named amounts of the last statement and where its revenue parents start.
    StatementState statement_;
    // The book whose margins a print takes when it is not the active window's.
    const Book* marginsBook_ = nullptr;
};

}  // namespace ledgora
