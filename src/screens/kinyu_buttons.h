// The entry screen's buttons: every frame cell that answers a click, and what it does.
#pragma once

#include <span>

namespace ledgora {

class InputDispatch;

struct KinyuButton {
    int cell;
    void (*press)(InputDispatch& input);
};

// The whole table, in cell order.
std::span<const KinyuButton> KinyuButtons();

// Puts every button of the table into the dispatch's button slots.
void InstallKinyuButtons(InputDispatch& input);

}  // namespace ledgora
