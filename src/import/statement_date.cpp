// Reading statement dates: western and Japanese-era years, separators or eight digits.
#include "import/statement_date.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "import/width_fold.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

struct Era {
    const std::string& name;
    char letter;
    int firstYear;  // the western year of the era's year 1
};

const std::vector<Era>& Eras() {
    static const std::vector<Era> eras = {
        {"令和"_j, 'R', 2019}, {"平成"_j, 'H', 1989}, {"昭和"_j, 'S', 1926},
        {"大正"_j, 'T', 1912}, {"明治"_j, 'M', 1868},
    };
    return eras;
}

// The era the text starts with, its prefix removed; nothing for a western year.
const Era* TakeEra(std::string& text) {
    for (const Era& era : Eras()) {
        if (text.starts_with(era.name)) {
            text.erase(0, era.name.size());
            return &era;
        }
        if (!text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == era.letter) {
            text.erase(0, 1);
            return &era;
        }
    }
    return nullptr;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What follows the date: a time after a blank, a weekday in parentheses.
std::string WithoutTail(std::string text) {
    std::size_t cut = text.find_first_of(" (");
    if (cut != std::string::npos && cut > 0) {
        text.erase(cut);
    }
    return text;
}

// The digit groups of the text, or nothing when a character is neither a digit nor one of
// the separators "/", "-", ".", "年", "月", "日".
bool SplitNumbers(std::string_view text, std::vector<std::string>& numbers) {
    static const std::string* kWordSeparators[] = {&"年"_j, &"月"_j, &"日"_j, &"元"_j};
    std::string current;
    for (std::size_t pos = 0; pos < text.size();) {
        char c = text[pos];
        if (IsDigit(c)) {
            current += c;
            ++pos;
            continue;
        }
        if (!current.empty()) {
            numbers.push_back(current);
            current.clear();
        }
        if (c == '/' || c == '-' || c == '.') {
            ++pos;
            continue;
        }
        const std::string** word =
            std::find_if(std::begin(kWordSeparators), std::end(kWordSeparators),
                         [&](const std::string* w) { return text.substr(pos).starts_with(*w); });
        if (word == std::end(kWordSeparators)) {
            return false;
        }
        if (word == std::end(kWordSeparators) - 1) {
            numbers.push_back("1");  // 元年, the first year of an era
        }
        pos += (*word)->size();
    }
    if (!current.empty()) {
        numbers.push_back(current);
    }
    return true;
}

int Number(const std::string& digits) {
    return digits.size() > 5 ? 100000 : std::stoi(digits);
}

StatementDate Bad(const std::string& reason) {
    StatementDate date;
    date.state = StatementDate::State::Bad;
    date.reason = reason;
    return date;
}

StatementDate Checked(int year, int month, int day) {
    if (year < 1 || year > 9999) {
        return Bad("年が1から9999の範囲にありません"_j);
    }
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return Bad("日付が暦にありません"_j);
    }
    StatementDate date;
    date.state = StatementDate::State::Ok;
    date.year = year;
    date.month = month;
    date.day = day;
    return date;
}

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

StatementDate ParseStatementDate(std::string_view field, int defaultYear) {
    std::string text = FoldWidth(field);
    if (std::none_of(text.begin(), text.end(), IsDigit) && text.find("元"_j) == std::string::npos) {
        return {};
    }
    const Era* era = TakeEra(text);
    std::vector<std::string> numbers;
    if (!SplitNumbers(WithoutTail(text), numbers) || numbers.empty()) {
        return Bad("日付の形が読めません"_j);
    }
    if (numbers.size() == 1 && numbers[0].size() == 8 && era == nullptr) {
        const std::string& d = numbers[0];
        return Checked(std::stoi(d.substr(0, 4)), std::stoi(d.substr(4, 2)),
                       std::stoi(d.substr(6, 2)));
    }
    if (numbers.size() == 2 && era == nullptr) {
        return Checked(defaultYear, Number(numbers[0]), Number(numbers[1]));
    }
    if (numbers.size() != 3) {
        return Bad("日付の形が読めません"_j);
    }
    int year = Number(numbers[0]);
    if (era != nullptr) {
        year = year < 1 || year > 99 ? 0 : era->firstYear + year - 1;
    } else if (numbers[0].size() < 4) {
        return Bad("年が4桁ではありません"_j);
    }
    return Checked(year, Number(numbers[1]), Number(numbers[2]));
}

}  // namespace ledgora
