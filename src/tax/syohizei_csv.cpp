// The report's rows as CSV, written through the text exports' dialog and file writer.
#include "tax/syohizei_csv.h"

#include "exchange/export_command.h"
#include "exchange/export_file_writer.h"
#include "store/ledgora_doc.h"
#include "text/amount_text.h"

namespace ledgora {
namespace {

// Turns the tax report into CSV text and saves it where the user chooses. The export refreshes the
// book's aggregation order, builds the report, asks for a path and only then opens and writes the
// file. Labels are quoted with inner quotes doubled, while amounts follow unquoted after a comma.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

std::string SyohizeiCsvText(const SyohizeiReport& report) {
    std::string text = Quoted(SyohizeiReportTitle()) + "\n" + Quoted(report.periodText) + "\n" +
                       Quoted(report.hosikiText) + "\n";
    for (const SyohizeiRow& row : report.rows) {
        text += Quoted(row.label);
        // A row without an amount ends right after its label, with no trailing comma, so rows
        // differ in their number of fields.
        if (row.hasAmount) {
            text += "," + AmountText(row.amount);
        }
        text += "\n";
    }
    return text;
}

std::string SyohizeiCsvName(const SyohizeiReport& report) {
    return SyohizeiReportTitle() + std::to_string(report.period.end.year) +
           TwoDigits(report.period.end.month);
}

bool RunSyohizeiCsvExport(CLedgoraDoc& doc, int shownYear, int shownMonth, Dialogs& dialogs,
                          Prompter& prompter) {
    Book& book = doc.GetBook();
    // Must come before the report is built, because BuildSyohizeiReport relies on a current
    // aggregation order.
    book.SetSyukeiSequence();
    const Dic& dic = book.GetDic();
    SyohizeiReport report = BuildSyohizeiReport(book, SyohizeiPeriod(dic, shownYear, shownMonth),
                                                ReadSyohizeiSettings(dic));
    std::optional<std::string> path =
        dialogs.SaveFile(ExportDialogRequest(dic, SyohizeiCsvName(report)));
    if (!path || path->empty()) {
        return false;
    }
    ExportFileWriter writer;
    // A failed Open skips the write, and either failure makes the export return false.
    return writer.Open(*path, prompter) && writer.Write(SyohizeiCsvText(report), prompter);
}

}  // namespace ledgora
