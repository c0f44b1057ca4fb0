// One aggregation run of a window: order, period, engine and the fifteen-digit check.
#pragma once

#include "aggregation/mesai_table.h"
#include "aggregation/mototyo_table.h"
#include "aggregation/suii_table.h"
#include "store/syukei_params.h"

namespace ledgora {

class Book;
class Prompter;

// The largest absolute total an aggregation accepts.
constexpr double kMaxSyukeiTotal = 999999999999999.0;

// The three result tables of a window; only the one of the window's type is filled.
struct SyukeiResults {
    SuiiTable suii;
    MesaiTable mesai;
    MototyoTable mototyo;

    void Clear();
};

// Rebuilds the order, chooses the period, runs the engine of query.type and checks the
// totals; false, with the tables emptied, when a message stopped it. The books are assumed
// to have passed CheckSiwaketyo.
bool Syukei(Book& book, SyukeiQuery& query, SyukeiResults& results, Prompter& prompter);

}  // namespace ledgora
