// Files dropped on the main window: data files open as documents, statements go to the import
// window, others are refused aloud.
#pragma once

#include <functional>
#include <string>

class QMimeData;

namespace ledgora {

class CLedgoraApp;

// A drag that carries at least one local file is accepted; the drop decides per file.
bool CarriesLocalFiles(const QMimeData& data);

// Opens each dropped data file as a document, hands each statement file to importStatement and
// gives every other file its message.
void HandleDroppedFiles(CLedgoraApp& app, const QMimeData& data,
                        const std::function<void(const std::string&)>& importStatement);

}  // namespace ledgora
