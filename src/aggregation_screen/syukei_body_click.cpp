// The row buttons: a trend row's 明細 and 決算年月, a detail row's 推 and 元.
#include <cstdlib>
#include <optional>

#include "aggregation/syukei_layout.h"
#include "aggregation/syukei_period.h"
#include "aggregation_screen/syukei_click.h"
#include "aggregation_screen/syukei_new_window.h"
#include "aggregation_screen/syukei_row_owner.h"
#include "aggregation_screen/syukei_run.h"
#include "aggregation_screen/syukei_state.h"
#include "store/book.h"
#include "store/fiscal_period.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Turns a click in the table body into another aggregation. SyukeiBodyClick finds the row and
// column under the point and passes them on by table type; types other than trend and detail
// ignore the click. A trend row changes this window's own query and runs it again, whereas a
// detail row opens a window from an adjusted copy of the parameters. The row number indexes both
// the shown table and the results in the state, so the two must stem from the same run.
constexpr int kNetProfitCode = 3;
constexpr int kClassCapital = 3;

struct BodyHit {
    int row = 0;
    int column = 0;
};

std::optional<BodyHit> HitBody(const CLedgoraView& view, Point point) {
    const Rect& band = view.Frame().CellRect(kSyukeiCellFirstBody);
    if (point.y < band.top || point.y >= band.bottom) {
        return std::nullopt;
    }
    int row = view.RowAt(point.y);
    // Keeps the row within the shown table, since the handlers use it as an index without a
    // further test.
    if (row < 0 || row >= SyukeiTableRows(view)) {
        return std::nullopt;
    }
    for (int column = 0; column < kSyukeiTableColumns; ++column) {
        const Rect& cell = view.Frame().CellRect(kSyukeiCellFirstBody + column);
        // The right edge is excluded, so a point on the border of two adjoining cells belongs to
        // the right one only.
        if (point.x >= cell.left && point.x < cell.right) {
            return BodyHit{row, column};
        }
    }
    return std::nullopt;
}

// (currentYear, currentMonth) at the start of the fiscal year that ends with the row.
void CentreOnFiscalYear(SyukeiQuery& query, const SuiiRow& row) {
    // With settlement month 3 and row year 2024 the period runs from April 2023 to March 2024, so
    // the current month becomes April 2023, a month that leads back to the same fiscal year.
    query.currentPeriod = FiscalYear(query.settlementMonth, row.year);
    query.currentYear = query.currentPeriod.start.year;
    query.currentMonth = query.currentPeriod.start.month;
}

void ClickTrendRow(CLedgoraView& view, BodyHit hit) {
    SyukeiQuery& query = view.Query();
    // Use row only before RunSyukeiAndShow, as it may refer into the results that a new run fills.
    const SuiiRow& row = SyukeiStateOf(view).results.suii.Row(hit.row);
    bool yearly = query.granularity == kGranularityYear;
    if (hit.column == kSuiiColumnMesai) {
        // A yearly row always passes; a monthly row is refused when it lies after the last month
        // with data.
        bool inData = yearly || !(YearMonth{row.year, row.month} > LastDataMonth(view.GetBook()));
        if (!inData || query.item1 != 0 || query.item2Class != 0) {
            return;
        }
        query.currentYear = row.year;
        query.currentMonth = row.month;
        // A yearly row is named by the year its fiscal year ends in, so the values just set are
        // replaced by the start of that year.
        if (yearly) {
            CentreOnFiscalYear(query, row);
        }
        // The granularity stays, so a yearly row opens a yearly detail and a monthly row a monthly
        // one.
        query.type = kTypeMesai;
        RunSyukeiAndShow(view);
    } else if (hit.column == kSuiiColumnPeriod && yearly) {
        CentreOnFiscalYear(query, row);
        query.granularity = kGranularityMonth;
        RunSyukeiAndShow(view);
    }
}

void OpenRowTrend(CLedgoraView& view, const MesaiRow& row, int owner) {
    // The changes go to the copy, leaving this window's query alone. The row is captured by
    // reference, so the callback has to run before this call returns.
    OpenSyukeiWindowFrom(view, [&row, owner](SyukeiParams& copy) {
        // The class is the level without its sign.
        auto rowClass = static_cast<std::int16_t>(std::abs(row.level));
        copy.query.type = kTypeSuii;
        copy.window.returnFlag = 1;
        // Tested before classTotal so that this row gets the profit flag, which the trend captions
        // and totals check ahead of the class.
        if (row.code == kNetProfitCode) {
            copy.query.item2Class = kClassCapital;
            copy.query.profitColumn = 1;
            copy.query.level1 = copy.query.level2 = kLevelNone;
        } else if (row.classTotal) {
            copy.query.item2Class = rowClass;
            // The capital total is followed as net worth, which makes the trend read TotalNetWorth
            // instead of the class balance.
            copy.query.netWorthColumn = rowClass == kClassCapital ? 1 : 0;
        } else {
            copy.query.item1 = row.code;
            copy.query.item1Class = rowClass;
            copy.query.item2 = static_cast<std::int16_t>(owner);
        }
    });
}

void OpenRowLedger(CLedgoraView& view, const MesaiRow& row, int owner) {
    OpenSyukeiWindowFrom(view, [&row, owner](SyukeiParams& copy) {
        copy.query.type = kTypeMototyo;
        copy.query.item1 = row.code;
        copy.query.item1Class = static_cast<std::int16_t>(std::abs(row.level));
        copy.query.item2 = static_cast<std::int16_t>(owner);
        copy.window.returnFlag = 1;
    });
}

// The table model marks the rows whose 推 and 元 buttons act.
void ClickDetailRow(CLedgoraView& view, BodyHit hit) {
    const SyukeiState& state = SyukeiStateOf(view);
    const SyukeiTableRow& shown = state.table.rows[hit.row];
    if ((hit.column != kMesaiColumnSuii && hit.column != kMesaiColumnMototyo) ||
        !shown.cells[hit.column].button) {
        return;
    }
    const SyukeiQuery& query = view.Query();
    const MesaiRow& row = state.results.mesai.rows[hit.row];
    // The owning first-level code becomes item2 in the new window, next to the row's own code in
    // item1.
    int owner = OwningFirstLevelCode(state.results.mesai, {query.level1, query.level2}, hit.row);
    if (hit.column == kMesaiColumnSuii) {
        OpenRowTrend(view, row, owner);
    } else {
        OpenRowLedger(view, row, owner);
    }
}

}  // namespace

void SyukeiBodyClick(CLedgoraView& view, Point point) {
    std::optional<BodyHit> hit = HitBody(view, point);
    if (!hit) {
        return;
    }
    if (view.Query().type == kTypeSuii) {
        ClickTrendRow(view, *hit);
    } else if (view.Query().type == kTypeMesai) {
        ClickDetailRow(view, *hit);
    }
}

}  // namespace ledgora
