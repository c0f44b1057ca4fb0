// An entry window whose item dialogs and popup menu answer from queues, for the account and
// description tests.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace ledgora::testing {

// A host whose popup menus choose from a queue (-1 = dismissed when the queue is empty).
class PopupHost : public RecordingHost {
public:
    void Choose(int item) { choices_.push_back(item); }

    int TrackPopupMenu(Point clientPoint, const std::vector<std::string>& items) override {
        menuPoints.push_back(clientPoint);
        for (const std::string& item : items) {
            menuItems.push_back(ToUtf8(item));
        }
        if (choices_.empty()) {
            return -1;
        }
        int choice = choices_.front();
        choices_.pop_front();
        return choice;
    }

    std::vector<Point> menuPoints;
    std::vector<std::string> menuItems;

private:
    std::deque<int> choices_;
};

class ItemFixture : public InputFixture {
public:
    static constexpr int kMenuToroku = 0;
    static constexpr int kMenuChange = 1;

    // Shows the window in the journal form (false) or the cash-book form (true).
    void Open(bool suitotyoForm = false) { OpenOn(popupHost, suitotyoForm); }

    void ClickItem(int position) { Click(PanelPoint(position)); }
    void RightClick(Point point, int menuItem) {
        popupHost.Choose(menuItem);
        view->OnRButtonDown(point);
        Paint();
    }

    int Top() const { return view->State().dicPath.Current(); }
    int Member(int position) { return GetDic().GetShowAt(Top(), position); }
    std::string NameOf(int code) { return ToUtf8(GetDic().GetAtStringByCode(code)); }
    int Code(const char* utf8Name, int dicClass) {
        return GetDic().FindCodeByNameAndClass(FromUtf8(utf8Name), dicClass);
    }
    // Debit account, debit description, credit account, credit description of a line.
    std::vector<int> Items(int row) {
        return {CodeAt(row, kColDebitKamoku), CodeAt(row, kColDebitTekiyo),
                CodeAt(row, kColCreditKamoku), CodeAt(row, kColCreditTekiyo)};
    }

    PopupHost popupHost;
};

// A description group of the description dictionary and its members, made as a file holds
// them; the builder knows descriptions of the root only.
inline int TekiyoGroup(Dic& dic, const char* utf8Name, std::initializer_list<const char*> members) {
    auto add = [&dic](const char* name, int signedClass, int shownIn) {
        int code = dic.AppendCode();
        dic.SetAtStringByCode(code, FromUtf8(name));
        dic.SetAtSignedClassByCode(code, signedClass);
        dic.SetAtGroupParentByCode(code, shownIn == kCodeTekiyoRoot ? 0 : shownIn);
        if (dic.GetAtCObByCode(shownIn) == nullptr) {
            dic.SetAtCObByCode(shownIn, ShowList{0});
        }
        dic.GetAtCObByCode(shownIn)->push_back(static_cast<std::uint16_t>(code));
        return code;
    };
    int group = add(utf8Name, -kClassTekiyo, kCodeTekiyoRoot);
    dic.SetAtCObByCode(group, ShowList{0});
    for (const char* member : members) {
        add(member, kClassTekiyo, group);
    }
    return group;
}

}  // namespace ledgora::testing
