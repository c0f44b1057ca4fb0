// The document's undo and redo: one step per user action, each the recorded old and new values
// of what the journal store and the dictionary changed, bounded in steps and memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "dic/dic_change_log.h"
#include "store/book.h"
#include "store/book_change_log.h"

namespace ledgora {

struct HistoryLimits {
    int maxSteps = 1000;
    std::size_t maxBytes = std::size_t{256} << 20;
};

// What an undo or redo did: whether there was a step, its name, and the first place in the
// books it changed (none when it changed only the dictionary or settings).
struct StepOutcome {
    bool done = false;
    std::string name;
    std::optional<BookPosition> where;
};

class EditHistory {
public:
    // Starts recording the book's and its dictionary's changes, with an empty history whose
    // start is the saved state unless the book has pending changes.
    void Attach(Book& book);
    void SetLimits(HistoryLimits limits);
    const HistoryLimits& Limits() const { return limits_; }

    // Groups everything until the matching EndStep into one step; nested steps join the
    // outermost. A step is a user change, which undo takes back by itself, when it marked the
    // document modified or when a part of it said so (userChange, MarkUserChange: inserting an
    // empty line, creating a year); otherwise what it did (the empty lines and years the screens
    // make on the way) stays with the step before it. The name of the first part that said it is
    // a user change names the step, else the first name given.
    void BeginStep(const std::string& name, bool userChange = false);
    void MarkUserChange();
    void EndStep();
    bool InStep() const { return depth_ > 0; }
    // Takes in what changed outside any step (nothing while a step is open).
    void SettleOutsideStep() {
        if (depth_ == 0) {
            Settle(DefaultStepName(), false);
        }
    }
    // A change that marks the document modified without the book's pending flag (settings).
    void NoteModification() { ++notes_; }

    bool CanUndo() const;
    bool CanRedo() const { return !redo_.empty(); }
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    StepOutcome Undo();
    StepOutcome Redo();

    // The document was saved (or read) as it is now.
    void MarkSaved();
    // No state of the history is the file's (a book taken from a recovery copy or a backup).
    void MarkUnsaved() { saved_.reset(); }
    bool IsAtSavedState() const;

    int UndoCount() const { return static_cast<int>(undo_.size()); }
    int RedoCount() const { return static_cast<int>(redo_.size()); }
    std::size_t MemoryBytes() const { return bytes_; }

    // The name of a change made outside any step.
    static const std::string& DefaultStepName();

private:
    struct Changes {
        BookChangeLog book;
        DicChangeLog dic;
        bool Empty() const { return book.Empty() && dic.Empty(); }
        void Append(Changes&& later);
        std::size_t MemoryBytes() const { return book.MemoryBytes() + dic.MemoryBytes(); }
    };
    struct Step {
        std::string name;
        Changes changes;
        std::size_t bytes = 0;
    };

    Changes TakePending();
    bool ModifiedSinceSettled() const;
    // Moves what was recorded since the last settle into the history.
    void Settle(const std::string& name, bool userChange);
    void PushStep(const std::string& name, Changes changes);
    void AppendToTop(Changes changes);
    void DropRedo();
    void Trim();
    void RevertTrailing();
    void Revert(const Changes& changes);
    void Reapply(const Changes& changes);
    StepOutcome OutcomeOf(const Step& step) const;

    Book* book_ = nullptr;
    HistoryLimits limits_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
    Changes pending_;   // where the book and the dictionary record now
    Changes trailing_;  // screen-made lines and years since the last undo or redo
    Changes base_;      // screen-made lines and years before the first step
    bool baseApplied_ = true;
    std::size_t bytes_ = 0;
    int depth_ = 0;
    std::string stepName_;
    bool stepIsUserChange_ = false;
    std::uint64_t settledCount_ = 0;
    std::uint64_t notes_ = 0;
    std::uint64_t settledNotes_ = 0;
    std::optional<std::size_t> saved_ = 0;  // the undo depth of the saved state, if reachable
};

}  // namespace ledgora
