// Name slots and date texts of the export rows, made once per export or per month book.
#include "exchange/export_row_texts.h"

#include <algorithm>
#include <string_view>

#include "dic/dic.h"

namespace ledgora {
namespace {

// Room for the date, the separators, the quotes and the blank of a row.
constexpr std::size_t kRowFrame = 64;

char* Put(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// A quote inside a name is doubled, so spreadsheets and CSV readers keep the row's columns.
std::string QuotesDoubled(const std::string& name) {
    std::string doubled;
    for (char c : name) {
        doubled += c;
        if (c == '"') {
            doubled += '"';
        }
    }
    return doubled;
}

NameSlot SlotOf(const std::string& text) {
    NameSlot slot;
    slot.size = static_cast<std::uint32_t>(text.size());
    std::copy_n(text.begin(), std::min(text.size(), kNameSlot), slot.bytes.begin());
    return slot;
}

}  // namespace

ExportNames::ExportNames(const Dic& dic) : dic_(dic) {
    for (int code = 0; code <= dic.GetUpperBound(); ++code) {
        std::string name = QuotesDoubled(dic.GetAtStringByCode(code));
        kamoku_.push_back(SlotOf(name));
        tekiyo_.push_back(code == kCodeKome ? NameSlot{} : kamoku_.back());
        longest_ = std::max(longest_, name.size());
        longNames_.push_back(name.size() > kNameSlot ? std::move(name) : std::string());
    }
    // "※" keeps its empty description field even in a dictionary that ends before it.
    tekiyo_.resize(std::max<std::size_t>(tekiyo_.size(), kCodeKome + 1));
}

std::size_t ExportNames::RowBound() const {
    return kRowFrame + 2 * kAmountTextCapacity + 4 * std::max(longest_, kNameSlot);
}

void ExportNames::RefuseCode(int code) const {
    dic_.GetAtStringByCode(code);
}

char* ExportNames::PutLong(char* out, int code) const {
    return Put(out, longNames_[code]);
}

bool IsPlainMonth(const std::vector<LineRecord>& lines, unsigned codeCount) {
    unsigned highest = 0;
    bool odd = false;
    for (const LineRecord& line : lines) {
        if (line.IsEmpty()) {
            continue;
        }
        // Read as unsigned, a negative code counts as too high; the four are compared in pairs,
        // so that only one comparison a line waits on the one before.
        unsigned debit = std::max<unsigned>(static_cast<std::uint16_t>(line.debitKamoku),
                                            static_cast<std::uint16_t>(line.debitTekiyo));
        unsigned credit = std::max<unsigned>(static_cast<std::uint16_t>(line.creditKamoku),
                                             static_cast<std::uint16_t>(line.creditTekiyo));
        highest = std::max(highest, std::max(debit, credit));
        odd |= static_cast<unsigned>(line.Month() - 1) >= 12 || line.Day() >= kTableDays;
    }
    return highest < codeCount && !odd;
}

const TextWord* MonthDayTexts() {
    static const std::array<TextWord, 12 * kTableDays> texts = [] {
        std::array<TextWord, 12 * kTableDays> table;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 0; day < kTableDays; ++day) {
                std::string text = std::to_string(month) + "/" + std::to_string(day) + ",";
                TextWord& word = table[(month - 1) * kTableDays + day];
                std::memcpy(&word.bytes, text.data(), text.size());
                word.size = text.size();
            }
        }
        return table;
    }();
    return texts.data();
}

DateYears::DateYears(int year, int bookMonth)
    : own_(year), previous_(bookMonth == 1 ? year - 1 : year), monthDays_(MonthDayTexts()) {
    for (int index : {0, 1}) {
        std::string text = std::to_string(index == 0 ? own_ : previous_) + "/";
        years_[index].size = text.size();
        std::copy(text.begin(), text.end(), years_[index].bytes.begin());
    }
}

char* DateYears::PutOddDate(char* out, const LineRecord& line) const {
    int month = line.Month();
    return Put(out, std::to_string(month == 12 ? previous_ : own_) + "/" + std::to_string(month) +
                        "/" + std::to_string(line.Day()) + ",");
}

}  // namespace ledgora
