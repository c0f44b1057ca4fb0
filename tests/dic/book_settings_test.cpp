// The named settings read and write the indexes the data file keeps them at.
#include "dic/book_settings.h"

#include <gtest/gtest.h>

#include "dic/dic.h"

namespace ledgora {
namespace {

TEST(BookSettings, NamedReadsUseTheFileIndexes) {
    Dic dic;
    // A new dictionary starts with 1 at indexes 6, 8 and 11 and with 31 and 12 at 0 and 1.
    // Clearing them first means that a non-zero answer below can come only from a value this test
    // sets.
    for (int index = 0; index <= 40; ++index) {
        dic.SetSetting(index, 0);
    }
    dic.SetSetting(0, 25);
    dic.SetSetting(1, 3);
    dic.SetSetting(5, 1);
    dic.SetSetting(7, 1);
    dic.SetSetting(9, 2);
    dic.SetSetting(12, 1);
    dic.SetSetting(16, 4);
    dic.SetSetting(28, 15);
    // Index 34 is the one that RensoEntry(false) must read. RensoEntry(true) has to look at an
    // index still at zero, so ignoring the argument would fail one of the two checks.
    dic.SetSetting(34, 1);
    BookSettings settings(dic);
    EXPECT_EQ(settings.SettlementDay(), 25);
    EXPECT_EQ(settings.SettlementMonth(), 3);
    EXPECT_TRUE(settings.CommaSeparatedClipboard());
    EXPECT_FALSE(settings.SkipsDate());
    EXPECT_TRUE(settings.SkipsTekiyo());
    EXPECT_FALSE(settings.ShowsEra());
    EXPECT_EQ(settings.MototyoForm(), 2);
    EXPECT_FALSE(settings.IsSuitotyoForm());
    EXPECT_TRUE(settings.GenkinSyusi());
    EXPECT_FALSE(settings.SyusiFukusya());
    EXPECT_EQ(settings.DicSwitch(), 4);
    EXPECT_EQ(settings.SiwakeScroll(), 15);
    EXPECT_FALSE(settings.RensoEntry(true));
    EXPECT_TRUE(settings.RensoEntry(false));
}

TEST(BookSettings, WritesAndTextsGoToTheirIndexes) {
    Dic dic;
    // Indexes 8 and 11 start at 1 and index 33 at 0, so each write changes the stored value and a
    // write to a wrong index would be noticed.
    SetSetting(dic, Setting::EraDisplay, 0);
    SetSetting(dic, Setting::SuitotyoForm, 0);
    SetSetting(dic, Setting::RensoSiwake, 1);
    EXPECT_EQ(dic.GetSetting(8), 0U);
    EXPECT_EQ(dic.GetSetting(11), 0U);
    EXPECT_EQ(dic.GetSetting(33), 1U);
    // Texts have indexes of their own, apart from the numeric settings, so index 15 here is not
    // the numeric setting 15.
    dic.SetStringSetting(15, "Name");
    dic.SetStringSetting(29, "Keys");
    EXPECT_EQ(BookSettings(dic).Text(TextSetting::CompanyName), "Name");
    EXPECT_EQ(BookSettings(dic).Text(TextSetting::ShortcutsKinyu), "Keys");
}

}  // namespace
}  // namespace ledgora
