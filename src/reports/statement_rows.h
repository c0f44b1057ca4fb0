// The named amounts of one statement, one row per row of its layout, reused by every statement.
#pragma once

#include <string>
#include <vector>

namespace ledgora {

struct NamedAmount {
    std::string name;      // shown for a zero or positive amount
    std::string lossName;  // shown for a negative amount
    double amount = 0;
};

class StatementRows {
public:
    // Drops every row and gives the table the count of new, empty rows.
    void Reset(int count);
    int GetSize() const { return static_cast<int>(rows_.size()); }
    // A row outside the table is a fatal diagnostic.
    NamedAmount& At(int row);
    const NamedAmount& At(int row) const;

private:
    std::vector<NamedAmount> rows_;
};

// The row's caption by the sign of its amount between indents; the trailing blanks belong
// to the text.
std::string StatementLabel(const StatementRows& rows, int row, int level);

}  // namespace ledgora
