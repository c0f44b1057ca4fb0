// The printed columns follow the table type and kind; the ledger joins its four name cells
// into one text column.
#include "screen_print/syukei_screen_snapshot.h"

#include "aggregation/suii_syukei.h"
#include "dic/account_class.h"
#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Turns the table laid out for the aggregation screen into the snapshot its print draws from. The
// query's type and kind, the selected class and the graph option give a list of printed columns,
// each naming a screen column and how to print it. Headings, totals and row cells are all read
// through that one list, so they agree in number and order. The ledger departs from this in its
// second printed column, whose heading is fixed and whose text is joined from screen cells 1 to 4.
constexpr int kBar = -1;          // a column kind: the ratio bar of the screen cell
constexpr int kLossBarColor = 5;  // the colour index of a trend's negative profit bar

// screen indexes the cells, headers and totals of the screen's table alike. kind is a print cell
// kind or kBar; CellOf turns kBar into the isBar flag, so the -1 does not reach the snapshot.
struct PrintedColumn {
    int screen = 0;
    int kind = kCellCentered;
};

using Columns = std::vector<PrintedColumn>;

// Column 0 centred, then amounts, then the bar columns when the graph option is on.
Columns CaptionAmountsBars(int amounts, int bars, bool graph) {
    // The screen's bars must follow its amounts directly, since their numbers are counted on from
    // there. With 3 amounts, 2 bars and the graph option the list is screen columns 0, 1, 2, 3, 4,
    // 5; without the option it ends at 3.
    Columns columns{{0, kCellCentered}};
    for (int column = 1; column <= amounts; ++column) {
        columns.push_back({column, kCellAmount});
    }
    for (int bar = 0; graph && bar < bars; ++bar) {
        columns.push_back({amounts + 1 + bar, kBar});
    }
    return columns;
}

// A selected class leaves fewer amounts, which moves the bar: for kKindTaisyaku it is screen
// column 2 with a class selected, and columns 4 and 5 without. kKindSisan has no bars, so the
// graph option changes nothing there.
Columns SuiiColumns(const SyukeiTableSource& source, bool graph) {
    bool selected = SuiiSelectedClass(source.dic, source.query) != 0;
    switch (source.query.kind) {
        case kKindSisan:
            return CaptionAmountsBars(selected ? 4 : 5, 0, graph);
        case kKindTaisyaku:
            return selected ? CaptionAmountsBars(1, 1, graph) : CaptionAmountsBars(3, 2, graph);
        default:
            return selected ? CaptionAmountsBars(1, 1, graph) : CaptionAmountsBars(3, 1, graph);
    }
}

Columns MesaiColumns(const SyukeiTableSource& source, bool graph) {
    if (source.query.kind == kKindSisan) {
        // Written out because the centred column stands in the middle, with amounts on both sides,
        // which CaptionAmountsBars cannot express.
        return {{0, kCellAmount},
                {1, kCellAmount},
                {2, kCellCentered},
                {3, kCellAmount},
                {4, kCellAmount}};
    }
    return CaptionAmountsBars(2, 1, graph);
}

// Printed 0..4 show the date, the joined names, the debit, the credit and the balance (the
// period's change for a revenue or expense subject).
Columns MototyoColumns(const SyukeiTableSource& source) {
    // Only one of screen columns 7 and 8 is printed. Its heading and total follow, because they
    // are looked up by the same number.
    int balance = IsProfitLossClass(source.query.item1Class) ? 7 : 8;
    return {{0, kCellSplit},
            {1, kCellLeft},
            {5, kCellAmount},
            {6, kCellAmount},
            {balance, kCellAmount}};
}

Columns PrintedColumns(const SyukeiTableSource& source, bool graph) {
    switch (source.query.type) {
        case kTypeMesai:
            return MesaiColumns(source, graph);
        case kTypeMototyo:
            return MototyoColumns(source);
        default:
            return SuiiColumns(source, graph);
    }
}

// A bar on the side that is not natural for its class, and the bar of a negative profit.
bool IsHatchedBar(const SyukeiTableSource& source, int screenColumn, const RatioBar& bar) {
    const SyukeiQuery& query = source.query;
    if (query.type == kTypeMesai) {
        // Here the colour index alone decides; the class selection and the column play no part.
        return bar.colorIndex == 0;
    }
    bool selected = SuiiSelectedClass(source.dic, query) != 0;
    // With a class selected there is at most one bar column, so the query's profitColumn settles
    // it. Otherwise column 4 is the single bar that SuiiColumns gives this kind, and the 4 must
    // change if its 3 amounts do.
    bool profitBar =
        selected ? query.profitColumn != 0 : query.kind == kKindSoneki && screenColumn == 4;
    return profitBar && bar.colorIndex == kLossBarColor;
}

CellFrame FrameOf(const SyukeiQuery& query, Rgb background) {
    if (query.type != kTypeMesai) {
        return CellFrame::Plain;
    }
    // The row's role is read back from its screen background. The two colours must stay distinct
    // from each other and from those of other rows, or the wrong rows get hatched.
    if (background == syukei_colors::kTotalRow) {
        return CellFrame::BackDiagonalHatch;
    }
    return background == syukei_colors::kFirstLevelRow ? CellFrame::HorizontalHatch
                                                       : CellFrame::Plain;
}

// The names of a ledger row: the own texts the subject does not already say, then the
// counterpart's.
class MototyoNames {
public:
    explicit MototyoNames(const SyukeiTableSource& source) {
        const Dic& dic = source.dic;
        const SyukeiQuery& query = source.query;
        bool parent = dic.IsGroupParentByCode(query.item1);
        bool tekiyo = dic.GetAtClassByCode(query.item1) == kClassTekiyo;
        // A group parent keeps both own texts. Any other subject keeps one: the account for a
        // kClassTekiyo subject, the description for the rest. A second item that is no group
        // parent then clears one more, so two such items leave no own text at all.
        ownAccount_ = parent || tekiyo;
        ownDescription_ = parent || !tekiyo;
        if (query.item2 != 0 && !dic.IsGroupParentByCode(query.item2)) {
            (tekiyo ? ownAccount_ : ownDescription_) = false;
        }
    }

    std::string Text(const SyukeiTableRow& row, const MototyoRow& record) const {
        std::string text;
        auto own = [&](bool taken, const std::string& name) {
            if (taken && !name.empty()) {
                // Each own name brings its separator along, while the counterpart's pair gets one
                // only between two filled names. Own A with counterpart B and C gives A, B, C
                // parted by full-width spaces; with the placeholder as C, the text ends at B.
                text += name + "　"_j;
            }
        };
        // The record is needed for its code, as the cell holds only text.
        own(ownAccount_ && record.ownAccount != kCodeKurikosi, row.cells[1].text);
        own(ownDescription_, Description(row.cells[2].text));
        const std::string& account = row.cells[3].text;
        const std::string& description = Description(row.cells[4].text);
        text += account;
        if (!account.empty() && !description.empty()) {
            text += "　"_j;
        }
        return text + description;
    }

private:
    // The placeholder description says nothing.
    static const std::string& Description(const std::string& text) {
        // Static because a reference to it is returned. The other branch returns the argument
        // itself, so a caller must not pass a temporary and keep the result.
        static const std::string none;
        return text == "※"_j ? none : text;
    }

    bool ownAccount_ = false;
    bool ownDescription_ = false;
};

SyukeiScreenSnapshot::Cell CellOf(const SyukeiTableSource& source, const SyukeiTableCell& cell,
                                  const PrintedColumn& column) {
    SyukeiScreenSnapshot::Cell printed;
    if (column.kind == kBar) {
        // A bar column can meet a screen cell that holds no bar; the printed cell then stays
        // without bar and text.
        printed.isBar = cell.kind == SyukeiCellKind::Bar;
        printed.bar = cell.bar;
        printed.hatched = printed.isBar && IsHatchedBar(source, column.screen, cell.bar);
        return printed;
    }
    printed.text = cell.text;
    printed.kind = column.kind;
    return printed;
}

}  // namespace

// The table must have been built from this same source: the columns chosen from the query index
// the layout and the row cells without a bounds check.
SyukeiScreenSnapshot SnapshotOfSyukeiScreen(const SyukeiTable& table,
                                            const SyukeiTableSource& source, bool graph) {
    const SyukeiLayoutTexts& layout = table.layout;
    bool ledger = source.query.type == kTypeMototyo;
    SyukeiScreenSnapshot snapshot;
    snapshot.ledger = ledger;
    snapshot.title = layout.title;
    if (source.query.type != kTypeSuii) {
        snapshot.title += "（"_j + layout.period + "）"_j;
    }
    snapshot.subtitle = layout.subtitle;
    Columns columns = PrintedColumns(source, graph);
    for (std::size_t index = 0; index < columns.size(); ++index) {
        int screen = columns[index].screen;
        snapshot.headings.push_back(ledger && index == 1 ? "摘要"_j : layout.header[screen]);
        snapshot.totals.push_back(layout.totals[screen]);
        snapshot.totalsAmount.push_back(layout.totalsAmount[screen]);
    }
    // What the subject leaves out is the same for all rows, so it is worked out once before the
    // loop.
    MototyoNames names(source);
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        const SyukeiTableRow& row = table.rows[index];
        SyukeiScreenSnapshot::Row& printed = snapshot.rows.emplace_back();
        printed.frame = FrameOf(source.query, row.background);
        for (const PrintedColumn& column : columns) {
            printed.cells.push_back(CellOf(source, row.cells[column.screen], column));
        }
        if (ledger) {
            // Replaces the text CellOf took from screen cell 1. Table rows and ledger records are
            // matched by index, so both must keep the same order.
            printed.cells[1].text =
                names.Text(row, source.results.mototyo.Row(static_cast<int>(index)));
        }
    }
    return snapshot;
}

}  // namespace ledgora
