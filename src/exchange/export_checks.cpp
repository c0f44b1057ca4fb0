// The checks of an export made before its file is opened.
#include "exchange/export_checks.h"

#include <sys/stat.h>

#include <cmath>

#include "exchange/export_period.h"
#include "exchange/text_export.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/fiscal_period.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Fifteen nines, below 2^53, so a double holds it exactly: 999999999999999 passes and
// 1000000000000000 is refused.
constexpr double kMaxExportAmount = 999999999999999.0;

// The limit applies to the size whatever the sign; infinities and NaN fail too.
bool FitsExport(double amount) {
    return std::isfinite(amount) && std::abs(amount) <= kMaxExportAmount;
}

}  // namespace

// Stops at the first amount over the limit, so a book with several shows one notice.
bool CheckExportAmounts(const Book& book, const ExportRequest& request, Prompter& prompter) {
    SyukeiPeriod period = ExportPeriodOf(book, request.kind, request.year, request.month);
    for (YearMonth month : MonthSpan(period.start, period.end)) {
        for (const LineRecord& line : book.MonthLines(month.year, month.month)) {
            if (!FitsExport(line.amount)) {
                prompter.Notice(
                    "仕訳帳に１５桁を超える金額があります。エクスポートを中止します。"_j);
                return false;
            }
        }
    }
    return true;
}

bool CheckExportTarget(const std::string& path, Prompter& prompter) {
    struct stat info {};
    // A path that cannot be examined passes, since a new file does not exist yet; other troubles
    // surface when the file is opened.
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return true;
    }
    prompter.Notice(FromUtf8(path) + " はファイルではないため、エクスポートできません。"_j);
    return false;
}

}  // namespace ledgora
