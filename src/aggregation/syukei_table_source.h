// What the aggregation tables of an aggregation window are made from.
#pragma once

#include <string>

#include "aggregation/syukei.h"
#include "store/syukei_params.h"

namespace ledgora {

class Book;
class Dic;

// The window's parameters and results, with the facts of its book the texts depend on.
struct SyukeiTableSource {
    const Dic& dic;
    const SyukeiQuery& query;
    const SyukeiResults& results;
    YearMonth lastDataMonth;  // the book's last month with data
    // The account dictionary has the corporate or the sole-proprietor statement structure;
    // the profit captions then name the calculation rather than the result.
    bool statementStructure = false;
};

// Takes the last data month from the book; the structure check belongs to the statements.
SyukeiTableSource MakeSyukeiTableSource(const Book& book, const SyukeiQuery& query,
                                        const SyukeiResults& results, bool statementStructure);

// The year label of the tables, in the era form when document setting 8 is on.
std::string SyukeiYearText(const Dic& dic, int year);

}  // namespace ledgora
