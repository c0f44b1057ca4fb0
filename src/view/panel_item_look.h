// What one dictionary panel cell shows: its face, its prefix and its name with their colours.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

enum class PanelItemFace { Blank, Group, Heading, Plain };

struct PanelItemLook {
    PanelItemFace face = PanelItemFace::Blank;
    std::string prefix;  // the associative code (a template's own), or the position number
    Rgb prefixColor;
    std::string name;
    Rgb nameColor;
};

// The look of the item at the 1-based position of the panel's shown list.
PanelItemLook LookOfPanelItem(CLedgoraView& view, int position);

}  // namespace ledgora
