// The dictionary panel's path from a root (1 or 2) into nested groups.
#pragma once

#include <vector>

namespace ledgora {

class DicPath {
public:
    DicPath() : codes_{1} {}

    void Reset(int root) { codes_.assign(1, root); }
    void Push(int code);
    bool Pop();
    int Current() const { return codes_.back(); }
    int Root() const { return codes_.front(); }
    int Depth() const { return static_cast<int>(codes_.size()) - 1; }
    void SetTop(int code) { codes_.back() = code; }
    bool Contains(int code) const;

private:
    std::vector<int> codes_;
};

}  // namespace ledgora
