// The source of a window's aggregation tables.
#include "aggregation/syukei_table_source.h"

#include "aggregation/syukei_period.h"
#include "dic/book_settings.h"
#include "store/book.h"
#include "text/year_text.h"

namespace ledgora {
// Ties a book's dictionary, a query and its results together for the table texts. These three are
// held by reference and must outlive the source, while the last data month is computed here once.
SyukeiTableSource MakeSyukeiTableSource(const Book& book, const SyukeiQuery& query,
                                        const SyukeiResults& results, bool statementStructure) {
    return {book.GetDic(), query, results, LastDataMonth(book), statementStructure};
}

std::string SyukeiYearText(const Dic& dic, int year) {
    return YearText(year, BookSettings(dic).ShowsEra());
}

}  // namespace ledgora
