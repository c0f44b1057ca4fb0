// Steps of recorded changes: grouping, settling, undo and redo, the saved state, the bounds.
#include "store/edit_history.h"

#include "text/cp932.h"

namespace ledgora {
namespace {

// The first place a step changed a line, else the first year it created or removed.
std::optional<BookPosition> FirstPlaceOf(const BookChangeLog& log) {
    std::optional<BookPosition> yearPlace;
    for (const BookChange& change : log.changes) {
        bool yearOnly =
            change.kind == BookChangeKind::CreateYear || change.kind == BookChangeKind::RemoveYear;
        if (!yearOnly) {
            return BookPosition{change.year, change.month, change.line, change.column};
        }
        if (!yearPlace) {
            yearPlace = BookPosition{change.year, 1, 0, 0};
        }
    }
    return yearPlace;
}

}  // namespace

const std::string& EditHistory::DefaultStepName() {
    return "変更"_j;
}

void EditHistory::Changes::Append(Changes&& later) {
    book.Append(std::move(later.book));
    dic.Append(std::move(later.dic));
}

void EditHistory::Attach(Book& book) {
    book_ = &book;
    undo_.clear();
    redo_.clear();
    pending_ = Changes();
    trailing_ = Changes();
    base_ = Changes();
    baseApplied_ = true;
    bytes_ = 0;
    depth_ = 0;
    stepName_.clear();
    book.AttachChangeLog(&pending_.book);
    book.GetDic().AttachChangeLog(&pending_.dic);
    settledCount_ = book.ChangeCount();
    settledNotes_ = notes_;
    // A book changed while it was read (associative codes filled in) starts away from its file.
    saved_ = book.IsModified() ? std::nullopt : std::optional<std::size_t>(0);
}

void EditHistory::SetLimits(HistoryLimits limits) {
    limits_ = limits;
    Trim();
}

void EditHistory::BeginStep(const std::string& name, bool userChange) {
    if (depth_++ == 0) {
        Settle(DefaultStepName(), false);
        stepName_ = name;
        stepIsUserChange_ = userChange;
        return;
    }
    if (userChange && !stepIsUserChange_) {
        stepName_ = name.empty() ? stepName_ : name;
        stepIsUserChange_ = true;
    } else if (stepName_.empty()) {
        stepName_ = name;
    }
}

void EditHistory::MarkUserChange() {
    stepIsUserChange_ = true;
}

void EditHistory::EndStep() {
    if (depth_ == 0 || --depth_ > 0) {
        return;
    }
    Settle(stepName_.empty() ? DefaultStepName() : stepName_, stepIsUserChange_);
    stepName_.clear();
    stepIsUserChange_ = false;
}

EditHistory::Changes EditHistory::TakePending() {
    book_->GetDic().SealChangeLog();
    Changes taken = std::move(pending_);
    pending_ = Changes();
    return taken;
}

// A change counts when it set the pending flag and the flag is still set: a screen's quiet
// re-dating of its empty last line clears the flag it set.
bool EditHistory::ModifiedSinceSettled() const {
    return (book_->ChangeCount() != settledCount_ && book_->IsModified()) ||
           notes_ != settledNotes_;
}

void EditHistory::Settle(const std::string& name, bool userChange) {
    if (book_ == nullptr) {
        return;
    }
    bool modified = ModifiedSinceSettled() || userChange;
    settledCount_ = book_->ChangeCount();
    settledNotes_ = notes_;
    Changes changes = TakePending();
    if (changes.Empty()) {
        return;
    }
    if (modified) {
        PushStep(name, std::move(changes));
    } else if (redo_.empty()) {
        AppendToTop(std::move(changes));
    } else {
        trailing_.Append(std::move(changes));
    }
}

void EditHistory::PushStep(const std::string& name, Changes changes) {
    if (!baseApplied_) {
        // Everything was undone and a new change starts from there: the screen lines made
        // before the first step are gone, and what the screens made since is the new start.
        base_ = Changes();
        baseApplied_ = true;
    }
    if (!trailing_.Empty()) {
        AppendToTop(std::move(trailing_));
        trailing_ = Changes();
    }
    DropRedo();
    Step step{name, std::move(changes)};
    step.bytes = step.changes.MemoryBytes();
    bytes_ += step.bytes;
    undo_.push_back(std::move(step));
    Trim();
}

// Changes that are no step of their own belong to the state the top step left; before any
// step they belong to the start, which undo of the first step goes back behind.
void EditHistory::AppendToTop(Changes changes) {
    if (undo_.empty()) {
        base_.Append(std::move(changes));
        return;
    }
    Step& top = undo_.back();
    bytes_ -= top.bytes;
    top.changes.Append(std::move(changes));
    top.bytes = top.changes.MemoryBytes();
    bytes_ += top.bytes;
    Trim();
}

void EditHistory::DropRedo() {
    if (saved_ && *saved_ > undo_.size()) {
        saved_.reset();
    }
    for (const Step& step : redo_) {
        bytes_ -= step.bytes;
    }
    redo_.clear();
}

// The oldest steps go first; the newest stays even when it alone is over the memory budget.
void EditHistory::Trim() {
    auto over = [this] {
        return static_cast<long>(undo_.size()) > limits_.maxSteps ||
               (undo_.size() > 1 && bytes_ > limits_.maxBytes);
    };
    while (!undo_.empty() && over()) {
        bytes_ -= undo_.front().bytes;
        undo_.pop_front();
        base_ = Changes();
        if (saved_) {
            saved_ = *saved_ == 0 ? std::nullopt : std::optional<std::size_t>(*saved_ - 1);
        }
    }
}

void EditHistory::Revert(const Changes& changes) {
    book_->RevertChanges(changes.book);
    book_->GetDic().RevertChanges(changes.dic);
}

void EditHistory::Reapply(const Changes& changes) {
    book_->ReapplyChanges(changes.book);
    book_->GetDic().ReapplyChanges(changes.dic);
}

// Lines the screens made after an undo or redo are taken away again, so that every step
// meets the books exactly as it left them.
void EditHistory::RevertTrailing() {
    Revert(trailing_);
    trailing_ = Changes();
}

StepOutcome EditHistory::OutcomeOf(const Step& step) const {
    return {true, step.name, FirstPlaceOf(step.changes.book)};
}

bool EditHistory::CanUndo() const {
    return !undo_.empty();
}

const std::string& EditHistory::UndoName() const {
    static const std::string kNone;
    return undo_.empty() ? kNone : undo_.back().name;
}

const std::string& EditHistory::RedoName() const {
    static const std::string kNone;
    return redo_.empty() ? kNone : redo_.back().name;
}

StepOutcome EditHistory::Undo() {
    Settle(DefaultStepName(), false);
    RevertTrailing();
    if (undo_.empty()) {
        return {};
    }
    Step step = std::move(undo_.back());
    undo_.pop_back();
    Revert(step.changes);
    if (undo_.empty()) {
        Revert(base_);
        baseApplied_ = false;
    }
    StepOutcome outcome = OutcomeOf(step);
    redo_.push_back(std::move(step));
    return outcome;
}

StepOutcome EditHistory::Redo() {
    Settle(DefaultStepName(), false);
    RevertTrailing();
    if (redo_.empty()) {
        return {};
    }
    if (!baseApplied_) {
        Reapply(base_);
        baseApplied_ = true;
    }
    Step step = std::move(redo_.back());
    redo_.pop_back();
    Reapply(step.changes);
    StepOutcome outcome = OutcomeOf(step);
    undo_.push_back(std::move(step));
    return outcome;
}

void EditHistory::MarkSaved() {
    Settle(DefaultStepName(), false);
    saved_ = undo_.size();
}

bool EditHistory::IsAtSavedState() const {
    return saved_ && *saved_ == undo_.size();
}

}  // namespace ledgora
