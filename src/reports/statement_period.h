// The fiscal year a statement covers: the one that contains the shown book.
#pragma once

#include "store/syukei_params.h"

namespace ledgora {

class Dic;

// The fiscal year by the settlement month (document setting 1) that holds the shown book.
SyukeiPeriod StatementPeriod(const Dic& dic, int shownYear, int shownMonth);

}  // namespace ledgora
