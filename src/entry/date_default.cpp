// The default date follows the clock for today's month only.
#include "entry/date_default.h"

#include "view/ledgora_view.h"
#include "view/month_setup.h"

namespace ledgora {

void SetDefaultDate(CLedgoraView& view) {
    ViewState& state = view.State();
    state.defaultDate = DefaultDateFor(state.year, state.month, view.Services().clock.Today());
}

}  // namespace ledgora
