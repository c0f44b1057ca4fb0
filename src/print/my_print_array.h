// The report table every array print fills: seven columns with kinds, widths, titles and rows.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ledgora {

// Seven columns numbered 1..7; index 0 of the arrays has its own meaning or none.
class CMyPrintArray {
public:
    static constexpr int kColumns = 7;
    using Ints = std::array<int, kColumns>;
    using Texts = std::array<std::string, kColumns>;

    CMyPrintArray() { Reset(); }

    // Empty heading texts, kinds 0, widths 1, empty titles, no rows.
    void Reset();
    // Width[i] = w1 + … + wi; Width[0] = total or the sum when larger, at least 1.
    void SetWidths(int total, const Ints& widths);
    void SetNormalTypes(const Ints& kinds);
    void SetTotalTypes(const Ints& kinds);
    void SetTitles(const Texts& titles);
    // Appends one row of the kind ("1" … "6") and its seven cells.
    void Add(const std::string& kind, const Texts& cells);

    // Number of rows − 1 (−1 for an empty table).
    int GetUpperBound() const { return static_cast<int>(column_[0].size()) - 1; }
    // Copies row r into Buff[0..7].
    void LoadRow(int row);

    int GetAtNormalType(int column) const;
    int GetAtTotalType(int column) const;
    int GetAtWidth(int index) const;
    const std::string& GetAtTitle(int column) const;
    const std::string& GetAtBuff(int index) const;
    // The cell of a stored row without loading it (index 0 is the row kind).
    const std::string& GetAtCell(int row, int index) const;

    std::string PrintTitle;
    std::string PrintTitleSuffix;
    std::string PrintNote;

private:
    std::array<int, kColumns + 1> normalType_{};
    std::array<int, kColumns + 1> totalType_{};
    std::array<int, kColumns + 1> width_{};
    std::array<std::string, kColumns + 1> title_;
    std::array<std::string, kColumns + 1> buff_;
    std::array<std::vector<std::string>, kColumns + 1> column_;
};

}  // namespace ledgora
