// The names undo steps of window events and view commands take ("元に戻す 日付整列").
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "view/shortcut_table.h"
#include "view/view_command.h"

namespace ledgora {

// A click on one of the screen's buttons takes the button's name; anything else the screen's.
std::string EventStepName(int screenMode, const ShortcutTable* shortcuts,
                          const std::optional<Point>& click,
                          const std::function<bool(int, Point)>& isCellHit);
// The name of a menu command's step.
std::string CommandStepName(ViewCommand command);

}  // namespace ledgora
