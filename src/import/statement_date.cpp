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
const Era* TakeEra(std::string_view& text) {
    if (text.empty() || (text[0] >= '0' && text[0] <= '9')) {
        return nullptr;
    }
    for (const Era& era : Eras()) {
        if (text.starts_with(era.name)) {
            text.remove_prefix(era.name.size());
            return &era;
        }
        if (!text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == era.letter) {
            text.remove_prefix(1);
            return &era;
        }
    }
    return nullptr;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What follows the date: a time after a blank, a weekday in parentheses.
std::string_view WithoutTail(std::string_view text) {
    auto isTail = [](char c) { return c == ' ' || c == '('; };
    auto cut = std::find_if(text.begin(), text.end(), isTail);
    return cut == text.begin() ? text
                               : text.substr(0, static_cast<std::size_t>(cut - text.begin()));
}

// Up to three digit groups of a date; more make no date.
struct DateNumbers {
    std::string_view groups[3];
    std::size_t count = 0;
    bool tooMany = false;

    void Add(std::string_view digits) {
        if (count == 3) {
            tooMany = true;
            return;
        }
        groups[count++] = digits;
    }
};

// The digit groups of the text, or false when a character is neither a digit nor one of
// the separators "/", "-", ".", "年", "月", "日".
bool SplitNumbers(std::string_view text, DateNumbers& numbers) {
    static const std::string* kWordSeparators[] = {&"年"_j, &"月"_j, &"日"_j, &"元"_j};
    for (std::size_t pos = 0; pos < text.size();) {
        char c = text[pos];
        if (IsDigit(c)) {
            std::size_t end = pos;
            while (end < text.size() && IsDigit(text[end])) {
                ++end;
            }
            numbers.Add(text.substr(pos, end - pos));
            pos = end;
            continue;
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
            numbers.Add("1");  // 元年, the first year of an era
        }
        pos += (*word)->size();
    }
    return true;
}

int Number(std::string_view digits) {
    if (digits.size() > 5) {
        return 100000;
    }
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

StatementDate Bad(std::string_view reason) {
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

namespace {

// The common form, a four-digit year, a month and a day split by "/", "-" or ".", read in
// one pass; false for any other text, which the general reading takes.
bool ReadPlainDate(std::string_view field, StatementDate& date) {
    std::size_t pos = 0;
    auto number = [&](std::size_t lowest, std::size_t highest, int& value) {
        std::size_t start = pos;
        value = 0;
        while (pos < field.size() && IsDigit(field[pos]) && pos - start < highest) {
            value = value * 10 + (field[pos++] - '0');
        }
        return pos - start >= lowest && (pos == field.size() || !IsDigit(field[pos]));
    };
    int year = 0, month = 0, day = 0;
    if (!number(4, 4, year) || pos == field.size()) {
        return false;
    }
    char separator = field[pos++];
    if (separator != '/' && separator != '-' && separator != '.') {
        return false;
    }
    if (!number(1, 2, month) || pos == field.size() || field[pos++] != separator ||
        !number(1, 2, day) || pos != field.size()) {
        return false;
    }
    date = Checked(year, month, day);
    return true;
}

}  // namespace

StatementDate ParseStatementDate(std::string_view field, int defaultYear) {
    if (StatementDate plain; ReadPlainDate(field, plain)) {
        return plain;
    }
    std::string scratch;
    std::string_view text = FoldedWidth(field, scratch);
    if (std::none_of(text.begin(), text.end(), IsDigit) && text.find("元"_j) == std::string::npos) {
        return {};
    }
    const Era* era = TakeEra(text);
    DateNumbers numbers;
    if (!SplitNumbers(WithoutTail(text), numbers) || numbers.count == 0) {
        return Bad("日付の形が読めません"_j);
    }
    const std::string_view* n = numbers.groups;
    if (numbers.count == 1 && n[0].size() == 8 && era == nullptr) {
        return Checked(Number(n[0].substr(0, 4)), Number(n[0].substr(4, 2)),
                       Number(n[0].substr(6, 2)));
    }
    if (numbers.count == 2 && era == nullptr) {
        return Checked(defaultYear, Number(n[0]), Number(n[1]));
    }
    if (numbers.count != 3 || numbers.tooMany) {
        return Bad("日付の形が読めません"_j);
    }
    int year = Number(n[0]);
    if (era != nullptr) {
        year = year < 1 || year > 99 ? 0 : era->firstYear + year - 1;
    } else if (n[0].size() < 4) {
        return Bad("年が4桁ではありません"_j);
    }
    return Checked(year, Number(n[1]), Number(n[2]));
}

}  // namespace ledgora
