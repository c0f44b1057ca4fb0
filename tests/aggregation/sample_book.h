// A small household book shared by the aggregation tests, and readable forms of results.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "aggregation/mesai_table.h"
#include "aggregation/mototyo_table.h"
#include "aggregation/suii_table.h"
#include "aggregation/syukei.h"
#include "store/book.h"
#include "support/book_builder.h"

namespace ledgora::testing {

// Accounts 現金, 預金 (普通預金, 定期預金), 借入金, 元入金, 売上, 食費, 光熱費; descriptions
// 食料 (米, 野菜), 電気, 店頭.
class SampleBook {
public:
    explicit SampleBook(int settlementMonth = 12);

    Book book;
    BookBuilder rows{book};

    // The code of an account or, failing that, of a description.
    int Code(std::string_view name) const;

private:
    void TekiyoGroup(std::string_view name, std::initializer_list<std::string_view> children);
};

// The parameters of an aggregation window of the type and kind on the given month.
SyukeiQuery AggregationQuery(SyukeiType type, SyukeiKind kind, SyukeiGranularity granularity,
                             int year, int month);

// Runs one aggregation that must succeed without a message.
SyukeiResults RunQuietly(SampleBook& sample, SyukeiQuery query);

// "name|level|debit|credit|permille" per detail row; a class-total row is named "計".
std::vector<std::string> MesaiRowTexts(const Dic& dic, const MesaiTable& table);

// "date|own account|own description|counter account|counter description|debit|credit|balance".
std::vector<std::string> MototyoRowTexts(const Dic& dic, const MototyoTable& table);

// "year/month|balance(1)|…|balance(5)" per trend row.
std::vector<std::string> SuiiRowTexts(const SuiiTable& table);

}  // namespace ledgora::testing
