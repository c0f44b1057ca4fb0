// One journal line, in the field order of the 18-byte record of the data file.
#pragma once

#include <cstdint>

namespace ledgora {

// Column numbers every screen, report and export uses for the fields of a line.
enum LineColumn : int {
    kColDate = 0,
    kColDebitKamoku = 1,
    kColDebitTekiyo = 2,
    kColAmount = 3,
    kColCreditKamoku = 4,
    kColCreditTekiyo = 5,
};

struct LineRecord {
    double amount = 0;
    std::int16_t debitKamoku = 0;
    std::int16_t debitTekiyo = 0;
    std::int16_t creditKamoku = 0;
    std::int16_t creditTekiyo = 0;
    std::int16_t date = 0;  // month × 256 + day

    bool IsEmpty() const {
        return amount == 0 && debitKamoku == 0 && debitTekiyo == 0 && creditKamoku == 0 &&
               creditTekiyo == 0;
    }
    int Month() const { return (static_cast<std::uint16_t>(date) >> 8) & 0xFF; }
    int Day() const { return static_cast<std::uint16_t>(date) & 0xFF; }
    static std::int16_t MakeDate(int month, int day) {
        return static_cast<std::int16_t>(month * 256 + day);
    }
};

// The code field behind a code column; nullptr for the date and amount columns.
inline std::int16_t* LineCodeField(LineRecord& line, int column) {
    switch (column) {
        case kColDebitKamoku:
            return &line.debitKamoku;
        case kColDebitTekiyo:
            return &line.debitTekiyo;
        case kColCreditKamoku:
            return &line.creditKamoku;
        case kColCreditTekiyo:
            return &line.creditTekiyo;
        default:
            return nullptr;
    }
}
inline const std::int16_t* LineCodeField(const LineRecord& line, int column) {
    return LineCodeField(const_cast<LineRecord&>(line), column);
}

constexpr int kLineRecordBytes = 18;
constexpr int kMaxLinesPerMonth = 1000;

}  // namespace ledgora
