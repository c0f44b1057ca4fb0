// The open documents of the program; each is destroyed with its last window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/ledgora_doc.h"

namespace ledgora {

class DocumentList {
public:
    CLedgoraDoc& Add(std::unique_ptr<CLedgoraDoc> doc);
    void Remove(const CLedgoraDoc& doc);
    // The open document of the file, or nullptr.
    CLedgoraDoc* FindByPath(const std::string& path) const;
    bool Contains(const CLedgoraDoc& doc) const;
    std::size_t Count() const { return docs_.size(); }

private:
    std::vector<std::unique_ptr<CLedgoraDoc>> docs_;
};

}  // namespace ledgora
