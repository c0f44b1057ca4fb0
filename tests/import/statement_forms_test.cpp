// The date and amount forms of bank and card statements.
#include <gtest/gtest.h>

#include "import/statement_amount.h"
#include "import/statement_date.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

TEST(StatementDate, FormsBanksUse) {
    // Era years are converted by their offset: R8 is 2018 + 8 = 2026, H31 is 1988 + 31 = 2019, S64
    // is 1925 + 64 = 1989, and 元年 counts as year 1. Eight digits split into year, month and day,
    // so 99999999 fails as month 99 of the year 9999.
    struct Case {
        const char* field;
        const char* expected;  // "y-m-d", or "-" for no date, or the reason
    } cases[] = {
        {"2026/1/2", "2026-1-2"},
        {"2026-01-02", "2026-1-2"},
        {"2026.01.02", "2026-1-2"},
        {"20260102", "2026-1-2"},
        {"2026年1月2日", "2026-1-2"},
        {"２０２６／０１／０２", "2026-1-2"},
        {"R8.1.2", "2026-1-2"},
        {"r08/01/02", "2026-1-2"},
        {"令和8年1月2日", "2026-1-2"},
        {"令和元年5月1日", "2019-5-1"},
        {"H31.4.30", "2019-4-30"},
        {"平成31年4月30日", "2019-4-30"},
        {"S64.1.7", "1989-1-7"},
        {"1/2", "2025-1-2"},
        {"01月02日", "2025-1-2"},
        {"2026/01/02 10:15:00", "2026-1-2"},
        {"2026年1月2日(金)", "2026-1-2"},
        {" 2024/2/29 ", "2024-2-29"},
        {"", "-"},
        {"合計", "-"},
        {"2026/2/29", "日付が暦にありません"},
        {"2026/13/1", "日付が暦にありません"},
        {"2026/1/2/3", "日付の形が読めません"},
        {"26/1/2", "年が4桁ではありません"},
        {"2026/1/2現在", "日付の形が読めません"},
        {"R100.1.1", "年が1から9999の範囲にありません"},
        {"99999999", "日付が暦にありません"},
        {"0000/1/1", "年が1から9999の範囲にありません"},
        // Shapes just beside the plain year/month/day form, read by the general rules.
        {"2026/1-2", "2026-1-2"},
        {"2026/001/2", "2026-1-2"},
        {"20261/1/2", "年が1から9999の範囲にありません"},
        {"2026/1/", "日付が暦にありません"},
    };
    for (const Case& c : cases) {
        // 2025 differs from the year in the other fields, so 1/2 giving 2025-1-2 shows that the
        // default year is used when a field has none.
        StatementDate date = ParseStatementDate(FromUtf8(c.field), 2025);
        // A field that holds no date at all, such as 合計, is kept apart from a date that cannot be
        // read, which carries a reason. This lets total rows be told from faulty ones.
        std::string got = date.state == StatementDate::State::None ? "-"
                          : date.state == StatementDate::State::Bad
                              ? ToUtf8(date.reason)
                              : std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                                    std::to_string(date.day);
        EXPECT_EQ(got, c.expected) << c.field;
    }
}

TEST(StatementAmount, FormsAndSigns) {
    // The limits lie side by side: twelve digits are read and thirteen refused, and 1000.00 passes
    // because its fraction is zero while 12.5 does not. A minus may stand before or after the
    // number, or be shown by a triangle or brackets, but a doubled sign is refused.
    struct Case {
        const char* field;
        double value;
        const char* reason;  // empty when read; "-" for an empty field
    } cases[] = {
        {"1280", 1280, ""},
        {"1,234,720", 1234720, ""},
        {"1,280円", 1280, ""},
        {"￥3,480", 3480, ""},
        {"\\3,480", 3480, ""},
        {"１，２８０", 1280, ""},
        {"-500", -500, ""},
        {"－500", -500, ""},
        {"△500", -500, ""},
        {"▲1,000円", -1000, ""},
        {"(220)", -220, ""},
        {"（２２０）", -220, ""},
        {"+300", 300, ""},
        {"500-", -500, ""},
        {"1000.00", 1000, ""},
        {" 0 ", 0, ""},
        {"999999999999", 999999999999, ""},
        {"", 0, "-"},
        {"円", 0, "-"},
        {"1000000000000", 0, "金額が12桁を超えています"},
        {"12.5", 0, "金額に円未満の端数があります"},
        {"abc", 0, "金額が数値ではありません"},
        {"1e5", 0, "金額が数値ではありません"},
        {"--5", 0, "金額が数値ではありません"},
    };
    for (const Case& c : cases) {
        StatementAmount amount = ParseStatementAmount(FromUtf8(c.field));
        // An empty field has its own state and is not an error, so it is shown as "-". A lone 円
        // counts as empty too, since no digits are left without the unit.
        std::string reason =
            amount.state == StatementAmount::State::Empty ? "-" : ToUtf8(amount.reason);
        EXPECT_EQ(reason, c.reason) << c.field;
        // A field that is empty or refused must leave the value at 0. Comparing doubles exactly
        // works here because whole numbers of up to twelve digits are held without rounding.
        EXPECT_EQ(amount.value, c.value) << c.field;
    }
}

}  // namespace
}  // namespace ledgora
