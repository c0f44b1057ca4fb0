// The pre-made texts an export row is put together from: the dictionary's names in slots of a
// fixed size and the dates of a month book, each copied into the row with stores of a fixed
// size and then cut to its length.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "store/line_record.h"
#include "text/amount_text.h"

namespace ledgora {

class Dic;

// Stores a word's bytes; those past its size are overwritten by what follows.
inline char* PutWord(char* out, const TextWord& word) {
    std::memcpy(out, &word.bytes, sizeof word.bytes);
    return out + word.size;
}

// A name's field text in a slot of a fixed size, which copies faster than a text of any
// length; a longer text is kept beside the slots.
inline constexpr std::size_t kNameSlot = 32;
struct NameSlot {
    std::array<char, kNameSlot> bytes{};
    std::uint32_t size = 0;
};

// The field texts of the dictionary's names, made once per export rather than per field, with
// quotes inside a name doubled. The description slots give the placeholder "※" an empty
// field, as it stands for no description.
class ExportNames {
public:
    explicit ExportNames(const Dic& dic);

    // The most bytes any row takes: four names, two amounts, the date and the separators.
    std::size_t RowBound() const;

    // The slots by code, for rows that keep them at hand, and their count.
    const NameSlot* KamokuSlots() const { return kamoku_.data(); }
    const NameSlot* TekiyoSlots() const { return tekiyo_.data(); }
    unsigned Count() const { return static_cast<unsigned>(kamoku_.size()); }
    // Whether every name's text fits the first width bytes of its slot, so that rows may copy
    // only those without looking at each name's size.
    bool NamesFit(std::size_t width) const { return longest_ <= width; }

    // A code outside the dictionary goes to the guarded read, which ends the program.
    void RefuseCode(int code) const;
    // Writes the name of a code whose text is longer than its slot.
    char* PutLong(char* out, int code) const;

private:
    const Dic& dic_;
    std::vector<NameSlot> kamoku_;
    std::vector<NameSlot> tekiyo_;        // by code, "※" empty
    std::vector<std::string> longNames_;  // by code, the texts too long for their slot
    std::size_t longest_ = 0;
};

// Whether every non-empty line of a month holds codes below codeCount and a month 1..12 with a
// day below 32, so that its rows need no check of their own.
bool IsPlainMonth(const std::vector<LineRecord>& lines, unsigned codeCount);

// "month/day," for months 1..12 and days 0..31, made once, by (month - 1) * 32 + day.
inline constexpr int kTableDays = 32;
const TextWord* MonthDayTexts();

// The dates of a month book with their commas. Its lines' months are written with its own
// year, and the December lines of the January book with the previous one, the calendar year
// they belong to. A damaged month or day outside the table is written as it is.
class DateYears {
public:
    DateYears(int year, int bookMonth);

    // The date of a line whose month and day are inside the table.
    char* PutPlainDate(char* out, const LineRecord& line) const {
        int month = line.Month();
        out = YearText(month == 12 ? 1 : 0).PutAt(out);
        return PutWord(out, monthDays_[(month - 1) * kTableDays + line.Day()]);
    }
    // The date of any line.
    char* PutDate(char* out, const LineRecord& line) const {
        if (static_cast<unsigned>(line.Month() - 1) < 12 && line.Day() < kTableDays) {
            return PutPlainDate(out, line);
        }
        return PutOddDate(out, line);
    }

private:
    // "-2147483648/" is the longest year text.
    struct YearSlot {
        std::array<char, 16> bytes{};
        std::size_t size = 0;
        char* PutAt(char* out) const {
            std::memcpy(out, bytes.data(), bytes.size());
            return out + size;
        }
    };

    const YearSlot& YearText(int index) const { return years_[index]; }
    char* PutOddDate(char* out, const LineRecord& line) const;

    int own_;
    int previous_;
    std::array<YearSlot, 2> years_;
    const TextWord* monthDays_;
};

}  // namespace ledgora
