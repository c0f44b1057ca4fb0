// Running numbers of untitled documents.
#include "shell/untitled_namer.h"

#include "store/ledgora_doc.h"

namespace ledgora {

std::string UntitledNamer::Next() {
    return DocumentType::DocName() + std::to_string(++count_);
}

}  // namespace ledgora
