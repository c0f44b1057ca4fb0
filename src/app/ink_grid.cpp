// An area is kept in every bucket it reaches, so a question looks at the few buckets it reaches.
#include "app/ink_grid.h"

#include <algorithm>
#include <cmath>

namespace ledgora {

// Answers whether a rectangle meets one added before. Add files the rectangle's index under a
// fixed 64 by 64 set of buckets; Touches walks the same buckets and tests the real rectangles
// there, since sharing a bucket does not mean touching.
InkGrid::InkGrid() : buckets_(kSide * kSide) {}

InkGrid::Span InkGrid::SpanOf(qreal from, qreal to) {
    auto bucket = [](qreal at) {
        qreal index = std::floor(at / kCellSize);
        // Clamped, so negative positions fall into bucket 0. From 300 to 600 gives buckets 1 to 2.
        return static_cast<int>(std::clamp<qreal>(index, 0, kSide - 1));
    };
    return {bucket(from), bucket(to)};
}

template <typename Visit>
void InkGrid::ForEachBucket(const QRectF& area, Visit visit) {
    Span columns = SpanOf(area.left(), area.right());
    Span rows = SpanOf(area.top(), area.bottom());
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            visit(row * kSide + column);
        }
    }
}

void InkGrid::Add(const QRectF& area) {
    int index = static_cast<int>(areas_.size());
    areas_.push_back(area);
    ForEachBucket(area, [this, index](int bucket) {
        // A bucket enters used_ once, when it gets its first index, so Clear need not visit all
        // 4096.
        if (buckets_[bucket].empty()) {
            used_.push_back(bucket);
        }
        buckets_[bucket].push_back(index);
    });
}

bool InkGrid::Touches(const QRectF& area) const {
    bool touches = false;
    ForEachBucket(area, [this, &area, &touches](int bucket) {
        for (int index : buckets_[bucket]) {
            touches = touches || areas_[index].intersects(area);
        }
    });
    return touches;
}

void InkGrid::Clear() {
    for (int bucket : used_) {
        buckets_[bucket].clear();
    }
    used_.clear();
    areas_.clear();
}

}  // namespace ledgora
