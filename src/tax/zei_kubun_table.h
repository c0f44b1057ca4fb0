// Every code's own tax category, read once from the document, and the category of a line side.
#pragma once

#include <string>
#include <vector>

#include "tax/zei_kubun.h"

namespace ledgora {

class Dic;

// A stored category entry that the table ignores: why, and the entry as stored.
struct ZeiKubunNote {
    enum class Reason { Unreadable, NoSuchItem, UnknownKubun };
    Reason reason;
    int code;           // −1 for an unreadable entry
    std::string value;  // the stored category, or the whole unreadable entry
};

class ZeiKubunTable {
public:
    // Reads the stored categories; an entry that names no item or no category is left out and
    // noted.
    explicit ZeiKubunTable(const Dic& dic);

    // The item's own category; None when it has none.
    ZeiKubun Own(int code) const;
    // The own category, or the default of the item's class when it has none.
    ZeiKubun OfItem(int code) const;
    bool IsDefault(int code) const { return Own(code) == ZeiKubun::None; }
    // A line side takes its description's own category, else its account's.
    ZeiKubun OfSide(int kamoku, int tekiyo) const;
    // The item whose category decides the side: the description when it has its own, except
    // beside a balance-sheet account without its own (the money side stays out of scope).
    int DecidingCode(int kamoku, int tekiyo) const;

    const std::vector<ZeiKubunNote>& Notes() const { return notes_; }

private:
    const Dic& dic_;
    std::vector<ZeiKubun> own_;  // by code
    std::vector<ZeiKubunNote> notes_;
};

// Whether a stored entry may name the code: an account or a description in use.
bool CanCarryZeiKubun(const Dic& dic, int code);

// Gives the item its own category, or takes it away with None (the default applies again).
// Like every direct setting write it sets no modified flag: the caller marks the document.
void SetZeiKubun(Dic& dic, int code, ZeiKubun kubun);

}  // namespace ledgora
