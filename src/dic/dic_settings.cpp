// The document's numeric and text settings: growable arrays read as 0 or "" past their end.
#include "dic/dic.h"

namespace ledgora {

std::uint32_t Dic::GetSetting(int index) const {
    if (index < 0 || index >= static_cast<int>(numeric_.size())) {
        return 0;
    }
    return numeric_[index];
}

// Settings do not set the modified flags; the code that changes one marks the document itself.
void Dic::SetSetting(int index, std::uint32_t value) {
    if (index < 0) {
        return;
    }
    TouchSetting(DicChangeKind::Numeric, index);
    if (index >= static_cast<int>(numeric_.size())) {
        numeric_.resize(index + 1, 0);
    }
    numeric_[index] = value;
    NoteChange();
}

void Dic::SetViewSetting(int index, std::uint32_t value) {
    if (index < 0 || index >= static_cast<int>(numeric_.size())) {
        SetSetting(index, value);
        return;
    }
    numeric_[index] = value;
    NoteChange();
}

std::string Dic::GetStringSetting(int index) const {
    if (index < 0 || index >= static_cast<int>(texts_.size())) {
        return {};
    }
    return texts_[index];
}

void Dic::SetStringSetting(int index, const std::string& text) {
    if (index < 0) {
        return;
    }
    TouchSetting(DicChangeKind::Text, index);
    if (index >= static_cast<int>(texts_.size())) {
        texts_.resize(index + 1);
    }
    texts_[index] = text;
    NoteChange();
}

}  // namespace ledgora
