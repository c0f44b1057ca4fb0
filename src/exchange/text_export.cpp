// Builds a text export from the request; the dialog and the writing are the caller's.
#include "exchange/text_export.h"

#include "exchange/export_rows.h"

namespace ledgora {

// Resolves the request's kind, year and month into one period through ExportPeriodOf and derives
// the file name, the rows or both from it, so a name proposed first and rows written later agree
// as long as book and request stay unchanged.
std::string ExportProposedName(const Book& book, const ExportRequest& request) {
    SyukeiPeriod period = ExportPeriodOf(book, request.kind, request.year, request.month);
    return ExportFileName(request.form, request.kind, period);
}

void WriteExport(const Book& book, const ExportRequest& request, TextWriter& writer) {
    SyukeiPeriod period = ExportPeriodOf(book, request.kind, request.year, request.month);
    WriteExportRows(book, request.form, period, writer);
}

ExportFile BuildExport(const Book& book, const ExportRequest& request) {
    SyukeiPeriod period = ExportPeriodOf(book, request.kind, request.year, request.month);
    return {ExportFileName(request.form, request.kind, period),
            ExportRows(book, request.form, period)};
}

ExportForm ExportFormOfSetting(std::uint32_t bookFormSetting) {
    // Zero alone selects Siwaketyo; 1, 2 or any other value gives Suitotyo.
    return bookFormSetting != 0 ? ExportForm::Suitotyo : ExportForm::Siwaketyo;
}

}  // namespace ledgora
