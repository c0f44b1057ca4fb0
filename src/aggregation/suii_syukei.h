// The trend engine: one row of class sums per month or fiscal year.
#pragma once

#include "aggregation/suii_table.h"
#include "store/syukei_params.h"

namespace ledgora {

class Book;
class Dic;

// Fills the trend of the query' kind over currentPeriod; a balance-sheet trend holds
// balances accumulated since the start of the books.
void SuiiSyukei(const Book& book, SuiiTable& table, const SyukeiQuery& query);

// Empties the table and appends one row per fiscal year or month from..to.
void SuiiPeriodGenerator(const Book& book, SuiiTable& table, const SyukeiQuery& query,
                         YearMonth from, YearMonth to);

// Turns the class's sums of every row into running sums from the first row.
void SuiiZaisanAdd(SuiiTable& table, int dicClass);

// The class whose balance a trend with selected items shows; 0 when none is selected.
int SuiiSelectedClass(const Dic& dic, const SyukeiQuery& query);

}  // namespace ledgora
