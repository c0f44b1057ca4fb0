// The right-click menu: registering at the place clicked, changing the item clicked, and the
// guidance when the cursor column or the point does not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "item_fixture.h"

namespace ledgora {
namespace {

using testing::ItemAnswer;
using testing::ItemFixture;
using Texts = std::vector<std::string>;

// Exercises the right-click menu with answers queued beforehand: the popup host returns the chosen
// entry, the dialogs hand back an item, and the tests then read the panel, the book line and the
// recorded requests. The queues must be filled first, since a click runs through menu, prompt and
// dialog before it returns. The cursor column decides which dictionary is meant, the clicked point
// the place in it. AddBook puts 現金 at position 1 and 食費 at 2, uses both on row 0 and leaves row 1
// without items.
void AddBook(ItemFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.Tekiyo("昼食");
    f.builder.Lines(2004, 3, {{"3/1", "食費", "昼食", 800, "現金", ""}, {"3/2"}});
}

TEST(ItemRightClick, RegisterPutsTheItemAtThePlaceClickedWithoutWritingIt) {
    ItemFixture f;
    AddBook(f);
    f.Open(false);
    f.Cursor(1, 1);
    f.dialogs.AnswerItem(ItemAnswer{"交通費", "", kClassExpense});
    f.RightClick(f.PanelPoint(2), ItemFixture::kMenuToroku);
    EXPECT_EQ(f.popupHost.menuItems, (Texts{"登録", "変更"}));
    EXPECT_EQ(f.NameOf(f.Member(2)), "交通費");
    // 食費 held position 2; the new item takes it and 食費 moves down to 3.
    EXPECT_EQ(f.NameOf(f.Member(3)), "食費");
    // Code 0 is an empty account cell: registering does not fill the line under the cursor.
    EXPECT_EQ(f.CodeAt(1, kColDebitKamoku), 0);
    EXPECT_EQ(f.State().cursorColumn, 1);

    f.Cursor(1, 5);  // a place after the last description appends there
    f.dialogs.AnswerItem(ItemAnswer{"三月分"});
    f.RightClick(f.PanelPoint(7), ItemFixture::kMenuToroku);
    // The list holds ※ and 昼食, so the click at 7 lands at 3 and leaves no gap.
    EXPECT_EQ(f.NameOf(f.Member(3)), "三月分");
    EXPECT_EQ(f.dialogs.itemRequests.back().dialogId, kItemDialogTekiyo);
}

TEST(ItemRightClick, ChangeRenamesTheItemClickedAndGivesItANewCode) {
    ItemFixture f;
    AddBook(f);
    f.Open(false);
    f.Cursor(1, 1);
    f.prompter.AnswerYes();  // 食費 is used on 3/1
    f.dialogs.AnswerItem(ItemAnswer{"食料費", "sh"});
    f.RightClick(f.PanelPoint(2), ItemFixture::kMenuChange);
    EXPECT_EQ(f.Shown(),
              Texts{"(食費)はすでに2004年3月1日に使用しています。変更するとそれらの表示も変更後の"
                    "ものとなります。それでも変更しますか。"});
    ASSERT_EQ(f.dialogs.itemOpened.size(), 1u);
    EXPECT_EQ(ToUtf8(f.dialogs.itemOpened[0].name), "食費");
    EXPECT_EQ(f.dialogs.itemRequests[0].dialogId, kItemDialogPlain);
    // Looked up through the booked line, which has to follow the change.
    EXPECT_EQ(f.NameOf(f.CodeAt(0, kColDebitKamoku)), "食料費");
    EXPECT_EQ(f.GetDic().GetAtRensoStrByCode(f.CodeAt(0, kColDebitKamoku)), "SH");

    std::string before = f.BookBytes();
    f.prompter.AnswerYes();
    // nullopt stands for a cancelled dialog. The item is still used on 3/1, so the question comes
    // first and needs a yes of its own.
    f.dialogs.AnswerItem(std::nullopt);
    f.RightClick(f.PanelPoint(2), ItemFixture::kMenuChange);
    EXPECT_EQ(f.BookBytes(), before);
}

// Where the cursor stands, where the click falls, what is chosen, and the whole notice expected.
struct GuidanceCase {
    const char* name;
    int column;
    bool inPanel;
    int menuItem;
    std::string shown;
};

// Each guide opens with a line break and the sentence put before it ends with one, which together
// make the blank line in the notice.
const std::string kGeneralGuide =
    "\n解説：\n右クリックで科目又は摘要又は仕訳を辞書に登録するには次のようにします。\n"
    "（１）カーソルを科目欄又は摘要欄へ移動する。\n"
    "（２）辞書を表示し、登録する場所を右クリックし、登録を押す。\n";
const std::string kKamokuGuide =
    "\n解説：\n右クリックで科目を登録するには次のようにします。\n"
    "（１）カーソルを科目欄へ移動する。\n"
    "（２）科目辞書を表示し、登録する場所を右クリックし、登録を押す。\n";
const std::string kTekiyoGuide =
    "\n解説：\n右クリックで摘要を登録するには次のようにします。\n"
    "（１）カーソルを摘要欄へ移動する。\n"
    "（２）摘要辞書を表示し、登録する場所を右クリックし、登録を押す。\n";
const std::string kChangeGuide =
    "\n解説：\n右クリックで辞書の項目の内容を変更又は参照するには次のようにします。\n"
    "（１）カーソルを科目欄又は摘要欄へ移動する。\n"
    "（２）辞書を表示し、変更又は参照する項目を右クリックし、変更を押す。\n";

TEST(ItemRightClick, UnsuitableColumnsAndPointsExplainTheWay) {
    // The first and fourth cases click inside the panel but stand in a column that takes no item,
    // so the notice is about the column. The others stand in a fitting column and click on the
    // book, so it is about the point.
    const GuidanceCase cases[] = {
        {"register in the amount column", 3, true, ItemFixture::kMenuToroku,
         "この欄では登録できません。\n" + kGeneralGuide},
        {"register an account from the book", 1, false, ItemFixture::kMenuToroku,
         "科目辞書の中の科目を登録する場所をマウスで右クリックしてください。\n" + kKamokuGuide},
        {"register a description from the book", 5, false, ItemFixture::kMenuToroku,
         "摘要辞書の中の摘要を登録する場所をマウスで右クリックしてください。\n" + kTekiyoGuide},
        {"change in the date column", 0, true, ItemFixture::kMenuChange,
         "カーソルを科目欄又は摘要欄へ移動してください。\n" + kChangeGuide},
        {"change from the book", 2, false, ItemFixture::kMenuChange,
         "辞書の中の変更又は参照する項目をマウスで右クリックしてください。\n" + kChangeGuide},
    };
    for (const GuidanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFixture f;
        AddBook(f);
        f.Open(false);
        f.Cursor(0, c.column);
        std::string before = f.BookBytes();
        f.RightClick(c.inPanel ? f.PanelPoint(1) : f.BookPoint(1, 3), c.menuItem);
        EXPECT_EQ(f.Shown(), Texts{c.shown});
        EXPECT_TRUE(f.dialogs.itemRequests.empty());
        EXPECT_EQ(f.BookBytes(), before);
    }
}

TEST(ItemRightClick, ADismissedMenuDoesNothing) {
    ItemFixture f;
    AddBook(f);
    f.Open(false);
    f.Cursor(1, 1);
    std::string before = f.BookBytes();
    Point point = f.PanelPoint(1);
    // The view is called directly, since RightClick would queue a choice; the empty queue then
    // answers -1.
    f.View().OnRButtonDown(point);
    EXPECT_EQ(f.popupHost.menuPoints, std::vector<Point>{point});
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_TRUE(f.dialogs.itemRequests.empty());
    EXPECT_EQ(f.BookBytes(), before);
}

struct TemplateFixture : ItemFixture {
    TemplateFixture() {
        int siwake = builder.KamokuGroup("【仕訳辞書】", kClassAsset);
        builder.Kamoku("現金", kClassAsset);
        int code = GetDic().AppendCode();
        GetDic().SetAtStringByCode(code, "11,19,20,311,49,5"_j + "給料"_j + ",6,70,8,9");
        GetDic().SetAtSignedClassByCode(code, kClassAsset);
        GetDic().GetAtCObByCode(siwake)->push_back(static_cast<std::uint16_t>(code));
        builder.Lines(2004, 3, {{"3/1"}});
        // DicSwitch 1 opens the template dictionary as soon as the cursor enters the left account
        // column, so no click is needed to reach it.
        SetSetting(GetDic(), Setting::DicSwitch, 1);
    }
    void OpenWithSeams() {
        Open(false);
        Input().Handlers().siwakeToroku = [this](int ask, int position) {
            calls.push_back("toroku " + std::to_string(ask) + " " + std::to_string(position));
        };
        Input().Handlers().siwakeChange = [this](int position) {
            calls.push_back("change " + std::to_string(position));
        };
    }
    std::vector<std::string> calls;
};

TEST(ItemRightClick, TemplatesAreRegisteredAndChangedThroughTheirSlots) {
    TemplateFixture f;
    f.OpenWithSeams();
    f.Cursor(0, 1);
    ASSERT_TRUE(f.View().IsSiwakeDicShown());
    // One template exists, so 2 is the empty place after it and is passed on as it is; the change
    // names the template itself by 1.
    f.RightClick(f.PanelPoint(2), ItemFixture::kMenuToroku);
    f.RightClick(f.PanelPoint(1), ItemFixture::kMenuChange);
    EXPECT_EQ(f.calls, (Texts{"toroku 1 2", "change 1"}));

    f.RightClick(f.BookPoint(0, 3), ItemFixture::kMenuToroku);
    EXPECT_EQ(f.Shown(),
              Texts{"仕訳辞書の中の仕訳を登録する場所をマウスで右クリックしてください。\n"
                    "\n解説：\n右クリックで仕訳を登録するには次のようにします。\n"
                    "（１）登録する仕訳を帳簿に記入する。\n"
                    "（２）カーソルを左側の科目欄へ移動する。\n"
                    "（３）仕訳辞書を表示し、登録する場所を右クリックし、登録を押す。\n"});
}

// The edit mode's menu over an item offers its tax category only (dismissed here: nothing
// changes); a place after the last item gets no menu.
TEST(ItemRightClick, TheEditModeOffersTheItemsTaxCategory) {
    ItemFixture f;
    AddBook(f);
    f.Open(false);
    f.Cursor(0, 1);
    f.ClickCell(kKinyuEditMode);
    // The normal mode's menu has other entries, so the mode must be certain before the click.
    ASSERT_EQ(f.View().ScreenModeNow(), kScreenDicEdit);
    f.View().OnRButtonDown(f.PanelPoint(1));
    EXPECT_EQ(f.popupHost.menuItems, (Texts{"税区分"}));
    // Index 0 of a list is not an item, so the upper bound equals the number of items and one more
    // is the first empty place.
    int places = f.View().GetBook().GetDic().GetShowUpperBound(f.View().State().dicPath.Current());
    f.View().OnRButtonDown(f.PanelPoint(places + 1));
    // Still the one menu from the click before.
    EXPECT_EQ(f.popupHost.menuPoints.size(), 1u);
    EXPECT_FALSE(f.View().Doc().IsModified());
}

}  // namespace
}  // namespace ledgora
