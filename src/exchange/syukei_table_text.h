// The clipboard text of aggregation table rows: title and heading lines before the first
// row, one line per row, and the totals line after the last row.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace ledgora {

// How many body columns a table copies (the ratio bars beyond them never), and which of
// them are text columns that the comma form quotes in body and totals lines.
struct SyukeiCopyColumns {
    int count = 0;
    std::array<bool, 10> quoted{};
    bool operator==(const SyukeiCopyColumns&) const = default;
};

// The columns of a table of the aggregation type and kind; a trend with a selected class
// shows one balance column (two in a trial balance) rather than the class columns.
SyukeiCopyColumns SyukeiCopyColumnsOf(int type, int kind, bool trendClassSelected);

// What the copy reads of an aggregation window.
struct SyukeiCopySource {
    SyukeiCopyColumns columns;
    int rowCount = 0;
    // The caption of frame cell 0, 10, 20, 30.. or 50.. of the window.
    std::function<std::string(int cell)> caption;
    // The text of body cell (row, column) as the window shows it.
    std::function<std::string(int row, int column)> cellText;
};

// The text of table rows first to last (either order); each line ends with a carriage
// return and line feed.
std::string SyukeiTableText(const SyukeiCopySource& source, int first, int last, char separator);

}  // namespace ledgora
