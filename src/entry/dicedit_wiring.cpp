// The edit mode's display and input join the view; the entry screen reaches it by button.
#include "entry/dicedit_wiring.h"

#include <memory>

#include "entry/dicedit_input.h"
#include "entry/dicedit_mode.h"
#include "entry/dicedit_screen.h"
#include "entry/input_dispatch.h"
#include "entry/ledgora_view.h"

namespace ledgora {
namespace {

constexpr int kCellEditMode = 60;

}  // namespace

DicEditInput& InstallDicEditMode(InputDispatch& entry) {
    CLedgoraView& view = entry.View();
    view.SetDisplay(kScreenDicEdit, std::make_unique<DicEditScreen>(view));
    auto input = std::make_unique<DicEditInput>(view);
    // The template dialog is the entry screen's concern; its slot is read when it is needed.
    input->hooks.siwakeChange = [&entry](int position) {
        if (entry.Handlers().siwakeChange) {
            entry.Handlers().siwakeChange(position);
        }
    };
    DicEditInput& installed = *input;
    view.SetInput(kScreenDicEdit, std::move(input));
    entry.Handlers().buttons[kCellEditMode] = [&view] { ToggleEditMode(view); };
    return installed;
}

}  // namespace ledgora
