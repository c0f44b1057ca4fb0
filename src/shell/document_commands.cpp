// The document commands of the File menu and the question asked before closing.
#include "shell/document_commands.h"

#include <filesystem>

#include "platform/dialogs.h"
#include "platform/prompter.h"
#include "shell/recent_file_list.h"
#include "shell/shell_texts.h"
#include "shell/untitled_namer.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"

namespace ledgora {

namespace fs = std::filesystem;

// Carries out the File menu's document commands and the question before closing. Save and Save As
// both end in SaveTo, which enters the path in the recent files only once the document is written.
// Their false means nothing was saved, and SaveModified passes it on so that its caller can stop
// closing. The four collaborators are kept by reference and must outlive this object.
DocumentCommands::DocumentCommands(Prompter& prompter, Dialogs& dialogs, RecentFileList& recent,
                                   UntitledNamer& namer)
    : prompter_(prompter), dialogs_(dialogs), recent_(recent), namer_(namer) {}

std::unique_ptr<CLedgoraDoc> DocumentCommands::New() {
    auto doc = std::make_unique<CLedgoraDoc>();
    doc->SetTitle(namer_.Next());
    return doc;
}

std::optional<std::string> DocumentCommands::AskOpenPath() {
    return dialogs_.OpenFile({ShellTexts::OpenTitle(), "", DocumentType::FilterLabel()});
}

std::unique_ptr<CLedgoraDoc> DocumentCommands::Open(const std::string& path) {
    std::string normal = NormalPath(path);
    auto doc = std::make_unique<CLedgoraDoc>();
    if (!doc->OnOpenDocument(normal, prompter_)) {
        std::error_code error;
        // Only a path that is no longer found leaves the recent files; one that exists but failed
        // to open keeps its entry.
        if (!fs::exists(normal, error)) {
            recent_.Remove(normal);
        }
        return nullptr;
    }
    recent_.Add(normal);
    return doc;
}

bool DocumentCommands::Save(CLedgoraDoc& doc) {
    if (doc.GetPathName().empty()) {
        return SaveAs(doc);
    }
    // Opened read-only beside another program: Save goes to Save As, with the reason.
    if (doc.IsReadOnly()) {
        prompter_.Notice(ReadOnlySaveMessage(FromUtf8(doc.GetPathName())));
        return SaveAs(doc);
    }
    return SaveTo(doc, doc.GetPathName());
}

bool DocumentCommands::SaveAs(CLedgoraDoc& doc) {
    std::optional<std::string> path = dialogs_.SaveFile(
        {ShellTexts::SaveAsTitle(), ProposedSaveName(doc), DocumentType::FilterLabel()});
    if (!path || path->empty()) {
        return false;
    }
    // The extension is added before the path is normalised, so the file written and the recent
    // entry carry the same full name.
    return SaveTo(doc, NormalPath(WithDefaultExtension(*path)));
}

bool DocumentCommands::SaveModified(CLedgoraDoc& doc) {
    if (!doc.IsModified()) {
        return true;
    }
    switch (prompter_.AskSave(SaveQuestion(doc.GetTitle()))) {
        case SaveAnswer::Yes:
            // Yes does not yet mean that closing may go on: a Save As that is cancelled, or a
            // write that fails, gives false just like Cancel.
            return Save(doc);
        case SaveAnswer::No:
            return true;
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

bool DocumentCommands::SaveTo(CLedgoraDoc& doc, const std::string& path) {
    if (!doc.OnSaveDocument(path, prompter_)) {
        return false;
    }
    recent_.Add(path);
    return true;
}

std::string NormalPath(const std::string& path) {
    std::error_code error;
    // This works on the text of the path, so a file that does not exist yet can be named. "a/../b"
    // and "b" become the same absolute path, and symbolic links are not resolved.
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::string WithDefaultExtension(const std::string& path) {
    // Whatever follows the last dot counts as an extension, so "book.2027" is left unchanged.
    if (fs::path(path).has_extension()) {
        return path;
    }
    return path + DocumentType::DefaultExtension();
}

std::string ProposedSaveName(const CLedgoraDoc& doc) {
    if (!doc.GetPathName().empty()) {
        return doc.GetPathName();
    }
    // Titles are in code page 932 and paths in UTF-8, hence the conversion.
    return ToUtf8(doc.GetTitle()) + DocumentType::DefaultExtension();
}

}  // namespace ledgora
