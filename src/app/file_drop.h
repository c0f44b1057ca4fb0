// Files dropped on the main window: data files open as documents, others are refused aloud.
#pragma once

class QMimeData;

namespace ledgora {

class CLedgoraApp;

// A drag that carries at least one local file is accepted; the drop decides per file.
bool CarriesLocalFiles(const QMimeData& data);

// Opens each dropped data file as a document; every other file gets its message.
void HandleDroppedFiles(CLedgoraApp& app, const QMimeData& data);

}  // namespace ledgora
