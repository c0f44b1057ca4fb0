// Class colours of dictionary items.
#include "view/screen_colors.h"

#include "dic/class_color.h"

namespace ledgora::colors {

Rgb ClassColor(int dicClass) {
    return ledgora::ClassColor(dicClass, kBlack);
}

}  // namespace ledgora::colors
