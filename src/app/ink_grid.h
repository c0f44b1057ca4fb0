// The areas of drawing not yet done, in buckets of the page, for asking quickly whether a new
// shape would touch one of them.
#pragma once

#include <QRectF>
#include <vector>

namespace ledgora {

class InkGrid {
public:
    InkGrid();
    void Add(const QRectF& area);
    bool Touches(const QRectF& area) const;
    bool Empty() const { return areas_.empty(); }
    void Clear();

private:
    // Buckets of 256 device units; what lies beyond the last one falls into it.
    static constexpr int kSide = 64;
    static constexpr int kCellSize = 256;
    struct Span {
        int first;
        int last;
    };
    static Span SpanOf(qreal from, qreal to);
    template <typename Visit>
    static void ForEachBucket(const QRectF& area, Visit visit);

    std::vector<QRectF> areas_;
    std::vector<std::vector<int>> buckets_;
    std::vector<int> used_;
};

}  // namespace ledgora
