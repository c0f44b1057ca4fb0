// The detail engine: totals per account or description in the aggregation order.
#pragma once

#include "aggregation/mesai_table.h"
#include "store/syukei_params.h"

namespace ledgora {

class Book;
class Prompter;

// True when level1 and level2 name one of the fifteen breakdowns; else shows why.
bool MesaiIsValid(const SyukeiQuery& query, Prompter& prompter);

// Fills the detail of the query' kind over currentPeriod; false, with the table empty, after
// an invalid breakdown was shown.
bool MesaiSyukei(const Book& book, MesaiTable& table, const SyukeiQuery& query, Prompter& prompter);

}  // namespace ledgora
