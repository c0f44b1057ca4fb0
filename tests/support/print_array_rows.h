// The rows of a report table as UTF-8 for readable assertions.
#pragma once

#include <string>
#include <vector>

#include "print/my_print_array.h"
#include "text/cp932.h"

namespace ledgora::testing {

// The row kind and the cells of one row, without the empty cells at its end.
using PrintRow = std::vector<std::string>;

inline std::vector<PrintRow> PrintArrayRows(const CMyPrintArray& array) {
    std::vector<PrintRow> rows;
    for (int row = 0; row <= array.GetUpperBound(); ++row) {
        PrintRow cells;
        for (int index = 0; index <= CMyPrintArray::kColumns; ++index) {
            cells.push_back(ToUtf8(array.GetAtCell(row, index)));
        }
        while (cells.size() > 1 && cells.back().empty()) {
            cells.pop_back();
        }
        rows.push_back(cells);
    }
    return rows;
}

// A statement label: the caption between indents of level + 1 steps of four blanks, with
// three more indents after it.
inline std::string StatementLabelOf(int level, const std::string& caption) {
    std::string indent(4 * (level + 1), ' ');
    return indent + caption + indent + indent + indent;
}

// The indent of a child account's label.
inline std::string ChildLabelOf(int level, const std::string& name) {
    return std::string(4 * (level + 1), ' ') + name;
}

}  // namespace ledgora::testing
