// Ownership and look-up of the open documents.
#include "shell/document_list.h"

#include <algorithm>

namespace ledgora {

// Owns the open documents and finds them by address or path. References stay valid while the list
// grows, because only the pointers move; Remove destroys the document, so its argument must not be
// used afterwards.
CLedgoraDoc& DocumentList::Add(std::unique_ptr<CLedgoraDoc> doc) {
    docs_.push_back(std::move(doc));
    return *docs_.back();
}

void DocumentList::Remove(const CLedgoraDoc& doc) {
    std::erase_if(docs_, [&](const auto& held) { return held.get() == &doc; });
}

CLedgoraDoc* DocumentList::FindByPath(const std::string& path) const {
    auto found = std::find_if(docs_.begin(), docs_.end(), [&](const auto& held) {
        // Untitled documents have no path and never match. The comparison is exact, so callers
        // should pass the normalised form.
        return !held->GetPathName().empty() && held->GetPathName() == path;
    });
    return found == docs_.end() ? nullptr : found->get();
}

bool DocumentList::Contains(const CLedgoraDoc& doc) const {
    return std::any_of(docs_.begin(), docs_.end(),
                       [&](const auto& held) { return held.get() == &doc; });
}

}  // namespace ledgora
