// The totals row of the entry screen (cells 50..55).
#pragma once

namespace ledgora {

class CLedgoraView;

void UpdateTotalsRow(CLedgoraView& view);

}  // namespace ledgora
