// The entry screen reaches templates only through these slots.
#include "templates/templates_wiring.h"

#include "entry/input_dispatch.h"
#include "templates/siwake_kinyu.h"
#include "templates/siwake_toroku.h"

namespace ledgora {

// Fills five handler slots with lambdas that forward to the template functions; each captures the
// dispatcher by reference, so it must outlive any use of the handlers, and nothing of the
// templates runs until a slot is called.
void InstallTemplates(InputDispatch& input) {
    KinyuHandlers& handlers = input.Handlers();
    handlers.siwakeKinyu = [&input](int position) { SiwakeKinyu(input, position); };
    handlers.siwakeKinyuByRenso = [&input](const std::string& renso) {
        SiwakeKinyuByRenso(input, renso);
    };
    handlers.siwakeToroku = [&input](int ask, int position) { SiwakeToroku(input, ask, position); };
    handlers.siwakeChange = [&input](int position) { SiwakeChange(input, position); };
    handlers.autoRegisterTemplate = [&input](int row) { SiwakeTorokuAuto(input, row); };
}

}  // namespace ledgora
