// The period caption and the dispatch of the fixed cells by table type.
#include "aggregation/syukei_layout.h"

#include "aggregation/syukei_layout_parts.h"
#include "dic/book_settings.h"
#include "dic/dic.h"
#include "store/fiscal_period.h"
#include "text/amount_text.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

constexpr int kMonthEndSettlement = 31;

// The day text is added as given, and an empty one leaves the caption at the month.
std::string MonthText(const Dic& dic, YearMonth month, const std::string& dayText) {
    return SyukeiYearText(dic, month.year) + std::to_string(month.month) + "月"_j + dayText;
}

}  // namespace

const std::string& SyukeiLayoutTexts::CellText(int cell) const {
    // The function returns a reference, so the empty answer has to be an object that outlives the
    // call.
    static const std::string kNone;
    switch (cell) {
        case kSyukeiCellPeriod:
            return period;
        case kSyukeiCellTitle:
            return title;
        case kSyukeiCellSubtitle:
            return subtitle;
        default:
            break;
    }
    if (cell >= kSyukeiCellFirstHeader && cell <= kSyukeiCellLastHeader) {
        // The cell number less the first of its row is the table column: cell 35 gives header 5.
        // The range test keeps the index within the ten entries.
        return header[cell - kSyukeiCellFirstHeader];
    }
    if (cell >= kSyukeiCellFirstTotals && cell <= kSyukeiCellLastTotals) {
        return totals[cell - kSyukeiCellFirstTotals];
    }
    return kNone;
}

SyukeiLayoutTexts SyukeiLayout(const SyukeiTableSource& source) {
    SyukeiLayoutTexts texts;
    // The period caption is the same for every table type, so it is set here, and the type's own
    // function adds the rest. An unknown type keeps the period alone.
    texts.period = SyukeiPeriodCaption(source);
    switch (source.query.type) {
        case kTypeSuii:
            SuiiLayout(source, texts);
            break;
        case kTypeMesai:
            MesaiLayout(source, texts);
            break;
        case kTypeMototyo:
            MototyoLayout(source, texts);
            break;
        default:
            break;
    }
    return texts;
}

std::string SyukeiPeriodCaption(const SyukeiTableSource& source) {
    const SyukeiQuery& query = source.query;
    YearMonth start = query.currentPeriod.start;
    YearMonth end = query.currentPeriod.end;
    // The end is cut only when data reaches the start. For April 2025 to March 2026 with data up
    // to December 2025 it becomes December; with data only up to February 2025 it stays at March,
    // since a cut would put the end before the start. The query keeps its full period.
    if (!(source.lastDataMonth < start) && end > source.lastDataMonth) {
        end = source.lastDataMonth;
    }
    bool days = BookSettings(source.dic).SettlementDay() == kMonthEndSettlement;
    // Taken after the cut, so the day fits the month really shown, such as 28 for February 2026.
    std::string endDay = days ? std::to_string(DaysOfMonth(end.year, end.month)) + "日"_j : "";
    std::string s = MonthText(source.dic, start, days ? "1" + "日"_j : "");
    std::string e = MonthText(source.dic, end, endDay);
    if (query.type == kTypeMesai && query.kind == kKindTaisyaku) {
        return e + "現在"_j;
    }
    // A single month is written once when no days are shown. With days it stays a range, from the
    // 1st to the last day.
    if (start == end && endDay.empty()) {
        return s;
    }
    return s + "～"_j + e;
}

// Sets the text and its amount flag together, so that an amount in the totals row is not left in
// the style of a caption.
void SetTotalAmount(SyukeiLayoutTexts& texts, int column, double amount) {
    texts.totals[column] = AmountText(amount);
    texts.totalsAmount[column] = true;
}

}  // namespace ledgora
