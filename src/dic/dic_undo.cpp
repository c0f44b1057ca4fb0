// Recording the dictionary's changes for the edit history, and undoing and redoing them.
#include "dic/dic.h"

#include <algorithm>

namespace ledgora {

// Keeps what codes and settings held before and after a change, so that a log can be undone and
// redone. The first touch of a key appends an entry with the old state and notes its index in
// recording_.open; sealing adds the new state, drops entries that changed nothing and starts the
// next segment. A touch must therefore come before the write it covers, and a seal before
// ReapplyChanges, which needs the after values. Those indexes refer to the attached log alone, so
// attaching another, or null to stop recording, clears them.
void Dic::AttachChangeLog(DicChangeLog* log) {
    recording_.log = log;
    recording_.open.clear();
}

// The four arrays run in parallel and the index is not checked, so the code must already exist in
// all of them.
DicCodeState Dic::CodeState(int code) const {
    return {names_[code], shown_[code], classes_[code], parents_[code]};
}

// Writes the arrays directly, without TouchCode, so undoing and redoing record nothing themselves.
void Dic::RestoreCodeState(int code, const DicCodeState& state) {
    names_[code] = state.name;
    shown_[code] = state.shown;
    classes_[code] = state.signedClass;
    parents_[code] = state.parent;
}

// The first touch of a code since the last seal keeps what it held before.
void Dic::TouchCode(int code) {
    // The stored size is the index the new entry is about to get: with 3 changes logged, 3 is kept
    // and emplace_back creates changes[3]. An index stays valid when the vector reallocates, where
    // a pointer would not.
    if (recording_.log == nullptr ||
        !recording_.open
             .emplace(std::pair{DicChangeKind::Code, code}, recording_.log->changes.size())
             .second) {
        return;
    }
    DicChange& change = recording_.log->changes.emplace_back();
    change.kind = DicChangeKind::Code;
    change.index = code;
    change.codeBefore = CodeState(code);
}

void Dic::TouchSetting(DicChangeKind kind, int index) {
    if (recording_.log == nullptr ||
        !recording_.open.emplace(std::pair{kind, index}, recording_.log->changes.size()).second) {
        return;
    }
    bool numeric = kind == DicChangeKind::Numeric;
    DicChange& change = recording_.log->changes.emplace_back();
    change.kind = kind;
    change.index = index;
    // The old size is kept because a write past the end grows the array: with 5 numbers, setting
    // index 8 records number 0 and size 5.
    if (numeric) {
        change.numberBefore = GetSetting(index);
        change.sizeBefore = static_cast<int>(numeric_.size());
    } else {
        change.textBefore = GetStringSetting(index);
        change.sizeBefore = static_cast<int>(texts_.size());
    }
}

void Dic::SealChangeLog() {
    if (recording_.log == nullptr) {
        return;
    }
    std::vector<DicChange>& changes = recording_.log->changes;
    // The after state is read only now, so several writes to one key within a segment end up as a
    // single entry.
    for (const auto& [key, at] : recording_.open) {
        DicChange& change = changes[at];
        if (change.kind == DicChangeKind::Code) {
            change.codeAfter = CodeState(change.index);
        } else if (change.kind == DicChangeKind::Numeric) {
            change.numberAfter = GetSetting(change.index);
            change.sizeAfter = static_cast<int>(numeric_.size());
        } else {
            change.textAfter = GetStringSetting(change.index);
            change.sizeAfter = static_cast<int>(texts_.size());
        }
    }
    // Only what this segment opened can be unchanged; earlier segments were sealed already.
    std::size_t first = changes.size();
    // With nothing open, first stays at the end and the erase below covers an empty range.
    for (const auto& [key, at] : recording_.open) {
        first = std::min(first, at);
    }
    auto unchanged = [](const DicChange& change) {
        switch (change.kind) {
            case DicChangeKind::Code:
                return change.codeBefore == change.codeAfter;
            case DicChangeKind::Numeric:
                // The size counts too: writing 0 past the end leaves the value read as 0 but
                // lengthens the array.
                return change.numberBefore == change.numberAfter &&
                       change.sizeBefore == change.sizeAfter;
            case DicChangeKind::Text:
                return change.textBefore == change.textAfter &&
                       change.sizeBefore == change.sizeAfter;
            case DicChangeKind::AppendCode:
                return false;
        }
        return false;
    };
    changes.erase(std::remove_if(changes.begin() + static_cast<std::ptrdiff_t>(first),
                                 changes.end(), unchanged),
                  changes.end());
    // The erase may have shifted entries, so the stored indexes no longer hold.
    recording_.open.clear();
}

void Dic::RevertChange(const DicChange& change) {
    switch (change.kind) {
        case DicChangeKind::Code:
            RestoreCodeState(change.index, change.codeBefore);
            break;
        // Drops the last slot of each array, which is the right one only because RevertChanges
        // runs backwards.
        case DicChangeKind::AppendCode:
            names_.pop_back();
            shown_.pop_back();
            classes_.pop_back();
            parents_.pop_back();
            break;
        case DicChangeKind::Numeric:
            // The value goes in before the array shrinks; after resizing from 9 back to 5, index 8
            // would be out of range.
            numeric_[change.index] = change.numberBefore;
            numeric_.resize(change.sizeBefore);
            break;
        case DicChangeKind::Text:
            texts_[change.index] = change.textBefore;
            texts_.resize(change.sizeBefore);
            break;
    }
}

void Dic::ReapplyChange(const DicChange& change) {
    switch (change.kind) {
        case DicChangeKind::Code:
            RestoreCodeState(change.index, change.codeAfter);
            break;
        case DicChangeKind::AppendCode:
            // The slot comes back blank, as this entry carries no contents; all four arrays must
            // grow together.
            names_.emplace_back();
            shown_.emplace_back();
            classes_.push_back(kClassBlank);
            parents_.push_back(0);
            break;
        case DicChangeKind::Numeric:
            // Grows first, the reverse of the undo order, so that the index exists when it is
            // written.
            numeric_.resize(change.sizeAfter, 0);
            numeric_[change.index] = change.numberAfter;
            break;
        case DicChangeKind::Text:
            texts_.resize(change.sizeAfter);
            texts_[change.index] = change.textAfter;
            break;
    }
}

void Dic::RevertChanges(const DicChangeLog& log) {
    // Newest first, so each entry meets the array sizes it left behind.
    for (auto change = log.changes.rbegin(); change != log.changes.rend(); ++change) {
        RevertChange(*change);
    }
    if (!log.Empty()) {
        sequenceDirty_ = true;
        NoteChange();
    }
}

void Dic::ReapplyChanges(const DicChangeLog& log) {
    // Oldest first, so an appended slot exists before a later entry fills it.
    for (const DicChange& change : log.changes) {
        ReapplyChange(change);
    }
    if (!log.Empty()) {
        sequenceDirty_ = true;
        NoteChange();
    }
}

}  // namespace ledgora
