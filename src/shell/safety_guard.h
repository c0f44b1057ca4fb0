// The program's side of the lock files and recovery copies: the question when another program
// holds a file, the recovery copies written while changes are unsaved, the offer at start.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ledgora {

class CLedgoraDoc;
class Prompter;

// Takes the lock of a document just opened. Another program's lock asks 読み取り専用で開く /
// 開く / キャンセル (false: the document is not opened); a lock that cannot be made is said
// and the document opens without one.
bool LockOpenedDocument(CLedgoraDoc& doc, Prompter& prompter);

// Gives the document its own recovery copy in the user's data folder (none when the folder
// is unknown).
void AssignRecoveryCopy(CLedgoraDoc& doc);

// Writes the document's recovery copy when it changed since the last one. A failure is said
// once per document (said is kept by the caller), and never touches the data file.
void WriteRecoveryIfChanged(CLedgoraDoc& doc, Prompter& prompter, bool& failureSaid);

// Offers, one by one, the copies a program that did not end cleanly left: 復元する opens the
// book, modified, under its original path; 破棄する removes the copy; 後で keeps it.
void OfferLeftRecoveries(Prompter& prompter,
                         const std::function<void(std::unique_ptr<CLedgoraDoc>)>& open);

}  // namespace ledgora
