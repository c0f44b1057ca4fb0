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

constexpr int kNetProfitCode = 3;
constexpr int kClassTotalCode = 0;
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
    if (row < 0 || row >= SyukeiTableRows(view)) {
        return std::nullopt;
    }
    for (int column = 0; column < kSyukeiTableColumns; ++column) {
        const Rect& cell = view.Frame().CellRect(kSyukeiCellFirstBody + column);
        if (point.x >= cell.left && point.x < cell.right) {
            return BodyHit{row, column};
        }
    }
    return std::nullopt;
}

// (currentYear, currentMonth) at the start of the fiscal year that ends with the row.
void CentreOnFiscalYear(SyukeiParams& params, const SuiiRow& row) {
    params.currentPeriod = FiscalYear(params.settlementMonth, row.year);
    params.currentYear = params.currentPeriod.start.year;
    params.currentMonth = params.currentPeriod.start.month;
}

void ClickTrendRow(CLedgoraView& view, BodyHit hit) {
    SyukeiParams& params = view.Params();
    const SuiiRow& row = SyukeiStateOf(view).results.suii.Row(hit.row);
    bool yearly = params.granularity == kGranularityYear;
    if (hit.column == kSuiiColumnMesai) {
        bool inData = yearly || !(YearMonth{row.year, row.month} > LastDataMonth(view.GetBook()));
        if (!inData || params.item1 != 0 || params.item2Class != 0) {
            return;
        }
        params.currentYear = row.year;
        params.currentMonth = row.month;
        if (yearly) {
            CentreOnFiscalYear(params, row);
        }
        params.type = kTypeMesai;
        RunSyukeiAndShow(view);
    } else if (hit.column == kSuiiColumnPeriod && yearly) {
        CentreOnFiscalYear(params, row);
        params.granularity = kGranularityMonth;
        RunSyukeiAndShow(view);
    }
}

void OpenRowTrend(CLedgoraView& view, const MesaiRow& row, int owner) {
    OpenSyukeiWindowFrom(view, [&row, owner](SyukeiParams& copy) {
        auto rowClass = static_cast<std::int16_t>(std::abs(row.level));
        copy.type = kTypeSuii;
        copy.returnFlag = 1;
        if (row.code == kNetProfitCode) {
            copy.item2Class = kClassCapital;
            copy.profitColumn = 1;
            copy.level1 = copy.level2 = kLevelNone;
        } else if (row.code == kClassTotalCode) {
            copy.item2Class = rowClass;
            copy.netWorthColumn = rowClass == kClassCapital ? 1 : 0;
        } else {
            copy.item1 = row.code;
            copy.item1Class = rowClass;
            copy.item2 = static_cast<std::int16_t>(owner);
        }
    });
}

void OpenRowLedger(CLedgoraView& view, const MesaiRow& row, int owner) {
    OpenSyukeiWindowFrom(view, [&row, owner](SyukeiParams& copy) {
        copy.type = kTypeMototyo;
        copy.item1 = row.code;
        copy.item1Class = static_cast<std::int16_t>(std::abs(row.level));
        copy.item2 = static_cast<std::int16_t>(owner);
        copy.returnFlag = 1;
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
    const SyukeiParams& params = view.Params();
    const MesaiRow& row = state.results.mesai.rows[hit.row];
    int owner = OwningFirstLevelCode(state.results.mesai, {params.level1, params.level2}, hit.row);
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
    if (view.Params().type == kTypeSuii) {
        ClickTrendRow(view, *hit);
    } else if (view.Params().type == kTypeMesai) {
        ClickDetailRow(view, *hit);
    }
}

}  // namespace ledgora
