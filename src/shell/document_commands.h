// New, open, save, save as and the save question of the documents.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ledgora {

class CLedgoraDoc;
class Dialogs;
class Prompter;
class RecentFileList;
class UntitledNamer;

class DocumentCommands {
public:
    DocumentCommands(Prompter& prompter, Dialogs& dialogs, RecentFileList& recent,
                     UntitledNamer& namer);

    // A new document titled "Ledgor1", "Ledgor2", …
    std::unique_ptr<CLedgoraDoc> New();
    // The open dialog; nothing when cancelled.
    std::optional<std::string> AskOpenPath();
    // Reads the file; on failure the message has been shown, and a file that no longer
    // exists leaves the recent-file list.
    std::unique_ptr<CLedgoraDoc> Open(const std::string& path);
    // A new untitled document holding the book of the starter file; it stays out of the
    // recent-file list. On failure the message has been shown.
    std::unique_ptr<CLedgoraDoc> NewFromStarter(const std::string& path);
    // Saves to the document's file, asking for a name first when it has none.
    bool Save(CLedgoraDoc& doc);
    bool SaveAs(CLedgoraDoc& doc);
    // The question before a modified document closes; false when it must stay open.
    bool SaveModified(CLedgoraDoc& doc);

private:
    bool SaveTo(CLedgoraDoc& doc, const std::string& path);

    Prompter& prompter_;
    Dialogs& dialogs_;
    RecentFileList& recent_;
    UntitledNamer& namer_;
};

// The absolute form under which documents and recent files are compared.
std::string NormalPath(const std::string& path);

// A file name typed without an extension gets ".LDG".
std::string WithDefaultExtension(const std::string& path);

// The name the save dialog proposes: the path, or the title and ".LDG" for an untitled document.
std::string ProposedSaveName(const CLedgoraDoc& doc);

}  // namespace ledgora
