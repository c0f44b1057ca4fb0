// Era table by year alone: no month or day boundaries are taken into account.
#include "text/year_text.h"

#include <array>

#include "text/cp932.h"

namespace ledgora {
namespace {

struct Era {
    int firstYear;
    int offset;  // the era year is year - offset
    const std::string& name;
};

// Newest first; 令和 starts in 2019, so 2019 is 令和1年 and 2018 stays 平成30年.
const std::array<Era, 5>& Eras() {
    static const std::array<Era, 5> eras{{{2019, 2018, "令和"_j},
                                          {1989, 1988, "平成"_j},
                                          {1927, 1925, "昭和"_j},
                                          {1912, 1911, "大正"_j},
                                          {1868, 1867, "明治"_j}}};
    return eras;
}

}  // namespace

std::string YearText(int year, bool era) {
    if (era) {
        for (const Era& candidate : Eras()) {
            if (year >= candidate.firstYear) {
                return candidate.name + std::to_string(year - candidate.offset) + "年"_j;
            }
        }
    }
    return std::to_string(year) + "年"_j;
}

}  // namespace ledgora
