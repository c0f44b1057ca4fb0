// The bank statement of the import's benchmarks and the plain split they are measured against.
#include "bench/bank_statement.h"

#include <string_view>
#include <vector>

#include "text/cp932.h"

namespace ledgora::bench {

// Builds a repeatable statement from the row number alone, and splits such bytes naively for
// comparison.
std::string BankStatementBytes(int rows) {
    std::string text =
        FromUtf8("\"年月日\",\"お取引内容\",\"お引出し\",\"お預入れ\",\"差引残高\"\r\n");
    const char* shops[] = {"カード　セブンイレブン", "振込　ヤマダショウテン", "デンキ　トウキヨウ",
                           "ＡＴＭ引出し", "カード　スーパーマルイチ"};
    for (int row = 0; row < rows; ++row) {
        // Spreads the rows evenly over the year in date order: of 100,000 rows, row 0 gives month
        // 1 and row 99,999 gives 1 + 11 = 12.
        int month = 1 + row * 12 / rows;
        // Stops at 28, so the date exists in every month.
        int day = 1 + row % 28;
        text += "\"2026/" + std::to_string(month) + "/" + std::to_string(day) + "\",\"" +
                FromUtf8(shops[row % 5]) + "\",\"" +
                (row % 5 == 1 ? "" : std::to_string(1000 + row % 9000)) + "\",\"" +
                (row % 5 == 1 ? "312,000" : "") + "\",\"1,234,567\"\r\n";
    }
    return text;
}

std::size_t PlainSplit(const std::string& bytes) {
    std::vector<std::string_view> fields;
    fields.reserve(bytes.size() / 12);
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        // Quotes are not looked at, so "1,234,567" counts as three fields.
        if (bytes[pos] == ',' || bytes[pos] == '\n') {
            fields.emplace_back(bytes.data() + start, pos - start);
            start = pos + 1;
        }
    }
    return fields.size();
}

}  // namespace ledgora::bench
