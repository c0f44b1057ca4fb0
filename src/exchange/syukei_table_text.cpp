// Copying aggregation table rows as tab- or comma-separated text.
#include "exchange/syukei_table_text.h"

#include <algorithm>
#include <initializer_list>

#include "aggregation/syukei_layout.h"
#include "store/syukei_params.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Columns not listed keep quoted false. The listed indexes are not range-checked, so each must be
// below 10, the size of the quoted array.
SyukeiCopyColumns Columns(int count, std::initializer_list<int> quoted) {
    SyukeiCopyColumns columns;
    columns.count = count;
    for (int column : quoted) {
        columns.quoted[column] = true;
    }
    return columns;
}

// Column 0 is the one text column in all four cases. A selected class shrinks the trial balance
// from 6 columns to 5 and other kinds from 4 to 2.
SyukeiCopyColumns TrendColumns(int kind, bool classSelected) {
    if (classSelected) {
        return Columns(kind == kKindSisan ? 5 : 2, {0});
    }
    return Columns(kind == kKindSisan ? 6 : 4, {0});
}

void AppendField(std::string& out, const std::string& text, bool quote) {
    if (quote) {
        out += '"';
    }
    out += text;
    if (quote) {
        out += '"';
    }
}

// The period, the title and, when there is one, the subtitle, joined by "："; one field.
void AppendTitleLine(std::string& out, const SyukeiCopySource& source, char separator) {
    std::string title =
        source.caption(kSyukeiCellPeriod) + "："_j + source.caption(kSyukeiCellTitle);
    std::string subtitle = source.caption(kSyukeiCellSubtitle);
    if (!subtitle.empty()) {
        title += "："_j + subtitle;
    }
    // The comma form quotes the joined title as a whole, so a comma inside it does not split the
    // line into two fields.
    AppendField(out, title, separator == ',');
    out += "\r\n";
}

// One line of n fields; quoted(column) tells which the comma form encloses.
template <typename Text, typename Quoted>
void AppendLine(std::string& out, int count, char separator, Text text, Quoted quoted) {
    for (int column = 0; column < count; ++column) {
        if (column > 0) {
            out += separator;
        }
        AppendField(out, text(column), separator == ',' && quoted(column));
    }
    out += "\r\n";
}

}  // namespace

// A type that is neither kTypeMototyo nor kTypeMesai is treated as a trend; only there does
// trendClassSelected matter.
SyukeiCopyColumns SyukeiCopyColumnsOf(int type, int kind, bool trendClassSelected) {
    if (type == kTypeMototyo) {
        return Columns(9, {0, 1, 2, 3, 4, 7});
    }
    if (type == kTypeMesai) {
        return kind == kKindSisan ? Columns(5, {2}) : Columns(3, {0});
    }
    return TrendColumns(kind, trendClassSelected);
}

std::string SyukeiTableText(const SyukeiCopySource& source, int first, int last, char separator) {
    const SyukeiCopyColumns& columns = source.columns;
    auto quoted = [&columns](int column) { return columns.quoted[column]; };
    auto always = [](int) { return true; };
    std::string text;
    // Either order works: first 5 and last 3 copy rows 3, 4 and 5. Row numbers reach cellText
    // unchecked, so both ends must be existing rows.
    for (int row = std::min(first, last); row <= std::max(first, last); ++row) {
        // Title and headings come only with row 0, so a selection from the middle yields bare body
        // lines. In the comma form the headings of number columns are quoted too.
        if (row == 0) {
            AppendTitleLine(text, source, separator);
            AppendLine(
                text, columns.count, separator,
                [&](int column) { return source.caption(kSyukeiCellFirstHeader + column); },
                always);
        }
        AppendLine(
            text, columns.count, separator,
            [&](int column) { return source.cellText(row, column); }, quoted);
        // Totals follow only when the table's last row is in the selection; a table of one row
        // gets headings and totals around it.
        if (row == source.rowCount - 1) {
            AppendLine(
                text, columns.count, separator,
                [&](int column) { return source.caption(kSyukeiCellFirstTotals + column); },
                quoted);
        }
    }
    return text;
}

}  // namespace ledgora
