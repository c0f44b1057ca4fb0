// The dictionary panel's path of group codes.
#include "dic/dic_path.h"

#include <algorithm>

namespace ledgora {

void DicPath::Push(int code) {
    if (codes_.back() != code) {
        codes_.push_back(code);
    }
}

bool DicPath::Pop() {
    if (codes_.size() <= 1) {
        return false;
    }
    codes_.pop_back();
    return true;
}

bool DicPath::Contains(int code) const {
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

}  // namespace ledgora
