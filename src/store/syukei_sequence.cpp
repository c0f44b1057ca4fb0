// The aggregation order: root lists in display order, groups after their parents, then built-ins.
#include "store/syukei_sequence.h"

#include <algorithm>
#include <string>

#include "dic/dic.h"
#include "platform/fatal.h"

namespace ledgora {
namespace {

// Whether a member of a root list has the class that list admits.
using ClassTest = bool (*)(int dicClass);

bool IsKamokuClass(int dicClass) {
    return dicClass >= kClassAsset && dicClass <= kClassExpense;
}
bool IsTekiyoClass(int dicClass) {
    return dicClass == kClassTekiyo;
}

// Ends a numbering at the first broken condition, carrying the diagnostic's messages.
struct Broken {
    std::vector<std::string> messages;
};

[[noreturn]] void Break(const std::string& tag) {
    throw Broken{{tag}};
}

class Numbering {
public:
    Numbering(const Dic& dic, std::vector<std::uint16_t>& numbers) : dic_(dic), numbers_(numbers) {}

    // Numbers the root's members and, one level down, the members of its groups; returns one
    // past the last number given.
    int NumberRoot(int root, ClassTest admits) {
        int next = 1;
        for (int index = 1; index <= dic_.GetShowUpperBound(root); ++index) {
            int member = dic_.GetShowAt(root, index);
            if (!admits(dic_.GetAtClassByCode(member))) {
                Break("Book:SetSyukeiSequence:1:ClassInvalid");
            }
            Give(member, next++, "Book:SetSyukeiSequence:2:DuplicateKoumoku");
            if (dic_.IsGroupParentByCode(member)) {
                next = NumberGroup(member, next);
            }
        }
        return next;
    }

    // The children's classes are not tested; the class read only checks the code space.
    int NumberGroup(int group, int next) {
        for (int index = 1; index <= dic_.GetShowUpperBound(group); ++index) {
            int child = dic_.GetShowAt(group, index);
            dic_.GetAtClassByCode(child);
            Give(child, next++, "Book:SetSyukeiSequence:3:DuplicateKoumoku");
        }
        return next;
    }

    void Give(int code, int number, const char* duplicateTag) {
        if (numbers_[code] != 0) {
            Break(duplicateTag);
        }
        numbers_[code] = static_cast<std::uint16_t>(number);
    }

private:
    const Dic& dic_;
    std::vector<std::uint16_t>& numbers_;
};

}  // namespace

void SyukeiSequence::Build(const Dic& dic) {
    if (std::optional<std::vector<std::string>> broken = TryBuild(dic)) {
        if (broken->size() > 1) {
            Fatal((*broken)[0], (*broken)[1]);
        }
        Fatal(broken->front());
    }
}

std::optional<std::vector<std::string>> SyukeiSequence::TryBuild(const Dic& dic) {
    try {
        Number(dic);
    } catch (Broken& broken) {
        numbers_.clear();
        return std::move(broken.messages);
    }
    return std::nullopt;
}

void SyukeiSequence::Number(const Dic& dic) {
    const int upperBound = dic.GetUpperBound();
    // The five built-ins need rows of their own; a code space without them has too few codes.
    if (upperBound < kCodeSoneki) {
        Break("Book:SetSyukeiSequence:TooManyKamoku");
    }
    numbers_.assign(upperBound + 1, 0);
    Numbering numbering(dic, numbers_);
    int kamokuEnd = numbering.NumberRoot(kCodeKamokuRoot, IsKamokuClass);
    int tekiyoEnd = numbering.NumberRoot(kCodeTekiyoRoot, IsTekiyoClass);

    const int first = std::max(kamokuEnd, tekiyoEnd);
    numbering.Give(kCodeKurikosi, first, "Book:SetSyukeiSequence:DuplicateKurikosi");
    numbering.Give(kCodeJunsoneki, first + 1, "Book:SetSyukeiSequence:DuplicateJunsoneki");
    numbering.Give(kCodeSihonkin, first + 2, "Book:SetSyukeiSequence:DuplicateSihonkin");
    numbering.Give(kCodeZandaka, first + 3, "Book:SetSyukeiSequence:DuplicateZandaka");
    numbering.Give(kCodeSoneki, first + 4, "Book:SetSyukeiSequence:DuplicateSoneki");
    if (first + 4 > upperBound) {
        Break("Book:SetSyukeiSequence:TooManyKamoku");
    }

    for (int code = 1; code <= upperBound; ++code) {
        if (numbers_[code] == 0 && dic.GetAtClassByCode(code) != kClassBlank) {
            throw Broken{
                {"Book:SetSyukeiSequence:MissingKamokuOrHozyo", "Code=" + std::to_string(code)}};
        }
    }
}

}  // namespace ledgora
