// Per-user settings: font records, the window placement text and the recent-file list.
#include <gtest/gtest.h>

#include "shell/font_setting.h"
#include "shell/recent_file_list.h"
#include "shell/safety_settings.h"
#include "shell/window_placement.h"
#include "store/ledgora_doc.h"
#include "support/memory_services.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::MemorySettingsStore;

// With height 0 the rest of the record does not count: on reading, the stored weight 700 and face
// name give way to the defaults, and on writing, the other keys are left out.
TEST(FontSetting, HeightZeroIsReadAndWrittenAsHeightAlone) {
    MemorySettingsStore store;
    store.SetString("Font", "Height", "0");
    store.SetString("Font", "Weight", "700");
    store.SetString("Font", "FaceName", "IPAPMincho");
    FontSetting read = ReadFontSetting(store, "Font");
    EXPECT_EQ(read, FontSetting{});

    MemorySettingsStore written;
    FontSetting font;
    font.weight = 700;
    font.faceName = "Ignored";
    WriteFontSetting(written, "PrintFont", font);
    EXPECT_EQ(written.GetString("PrintFont", "Height"), "0");
    for (const char* key :
         {"Weight", "Italic", "Underline", "PitchAndFamily", "CharSet", "FaceName"}) {
        EXPECT_FALSE(written.GetString("PrintFont", key).has_value()) << key;
    }
}

TEST(FontSetting, MissingOrUnreadableValuesTakeTheDefaults) {
    MemorySettingsStore store;
    store.SetString("Font", "Height", "-16");
    // As a whole x1 is not a number, so italic takes its default, as do the keys that were never
    // stored. The defaults are not all zero: charSet is 1 and the face is System.
    store.SetString("Font", "Italic", "x1");
    FontSetting read = ReadFontSetting(store, "Font");
    EXPECT_EQ(read.height, -16);
    EXPECT_EQ(read.weight, 0);
    EXPECT_EQ(read.italic, 0);
    EXPECT_EQ(read.underline, 0);
    EXPECT_EQ(read.pitchAndFamily, 0);
    EXPECT_EQ(read.charSet, 1);
    EXPECT_EQ(read.faceName, "System");

    MemorySettingsStore garbage;
    garbage.SetString("Font", "Height", "twelve");
    EXPECT_EQ(ReadFontSetting(garbage, "Font").height, 0);

    // Values no font has fall back, each on its own: the height of INT_MIN has no magnitude.
    MemorySettingsStore hostile;
    hostile.SetString("Font", "Height", "-2147483648");
    EXPECT_EQ(ReadFontSetting(hostile, "Font").height, 0);
    // A usable height has to come first: with height 0 the record reads as the defaults anyway,
    // and the checks below would pass without testing the other fields.
    hostile.SetString("Font", "Height", "-16");
    hostile.SetString("Font", "Weight", "2147483647");
    hostile.SetString("Font", "Italic", "5");
    hostile.SetString("Font", "CharSet", "-1");
    FontSetting font = ReadFontSetting(hostile, "Font");
    EXPECT_EQ(font.height, -16);
    EXPECT_EQ(font.weight, 0);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(font.charSet, 1);
}

TEST(FontSetting, WrittenRecordReadsBackWithTheFaceNameCutTo31Bytes) {
    FontSetting font{-20, 700, 1, 0, 49, 128, "ＦＡ Ｐ 明朝"_j};
    MemorySettingsStore store;
    WriteFontSetting(store, "Font", font);
    // The face name is CP932 in memory and UTF-8 in the store, so it is converted on the way out
    // and back again on reading.
    EXPECT_EQ(store.GetString("Font", "FaceName"), "ＦＡ Ｐ 明朝");
    EXPECT_EQ(ReadFontSetting(store, "Font"), font);

    // Sixteen two-byte characters are 32 bytes: the last one does not fit.
    store.SetString("Font", "FaceName", "明明明明明明明明明明明明明明明明");
    // Fifteen characters fill 30 bytes. The 31st could hold only half of the sixteenth, so the cut
    // falls on the character boundary before the limit.
    std::string face = ReadFontSetting(store, "Font").faceName;
    EXPECT_EQ(face.size(), 30u);
    EXPECT_EQ(ToUtf8(face), "明明明明明明明明明明明明明明明");
}

// The fields are flags, show state, four position numbers, then left, top, right and bottom of the
// normal rectangle. One bad field gives no placement at all, not a partly filled one.
TEST(WindowPos, OnlyTenNumbersReadAsAPlacement) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2,3,-1,-1,-8,-8,10,20,810,620", true},
        {"0,1,-1,-1,-1,-1,0,0,640,480", true},
        {"0,1,-1,-1,-1,-1,0,0,640", false},        // nine numbers
        {"0,1,-1,-1,-1,-1,0,0,640,480,5", false},  // eleven
        {"0,1,-1,-1,-1,-1,0,0,640,480,", false},   // a trailing comma
        {"0,1,-1,-1,-1,,0,0,640,480", false},      // an empty field
        {"-2,1,-1,-1,-1,-1,0,0,640,480", false},   // flags are unsigned
        {"0,1,-1,-1,-1,-1,0,0,640,48x", false},
        {"", false},
        // values no window can have, which would overflow as the window is fitted
        {"0,1,0,0,0,0,-2147483648,0,2147483647,100", false},
        {"0,1,-1,-1,-1,-1,0,0,1048577,480", false},
        {"0,1,-1,-1,-1,-1,640,0,0,480", false},   // right before left
        {"7,1,-1,-1,-1,-1,0,0,640,480", false},   // no such flags
        {"0,99,-1,-1,-1,-1,0,0,640,480", false},  // no such show state
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseWindowPos(c.text).has_value(), c.valid) << c.text;
    }
    // Dereferencing needs a text that parses; this one is the first row of the table. Formatting
    // must give the same text back.
    WindowPlacement p = *ParseWindowPos("2,3,-1,-1,-8,-8,10,20,810,620");
    EXPECT_EQ(p.flags, 2u);
    EXPECT_EQ(p.showCmd, 3u);
    EXPECT_EQ(p.maxX, -8);
    EXPECT_EQ(p.normal, (Rect{10, 20, 810, 620}));
    EXPECT_EQ(FormatWindowPos(p), "2,3,-1,-1,-8,-8,10,20,810,620");
}

TEST(WindowPos, ClosingMaximizedStoresFlags2AndStartsMaximizedWithTheNormalRectangle) {
    WindowPlacement closed = PlacementOnClose(true, false, {10, 20, 810, 620});
    EXPECT_EQ(FormatWindowPos(closed), "2,3,-1,-1,-1,-1,10,20,810,620");
    WindowPlacement next = *ParseWindowPos(FormatWindowPos(closed));
    EXPECT_TRUE(StartsMaximized(next));
    EXPECT_EQ(next.normal, (Rect{10, 20, 810, 620}));

    EXPECT_EQ(FormatWindowPos(PlacementOnClose(false, false, {1, 2, 3, 4})),
              "0,1,-1,-1,-1,-1,1,2,3,4");
    // Show state 3 starts maximized by itself. Show state 2 does so only together with flags 2:
    // {2, 2} is true and {0, 2} is false.
    struct Case {
        unsigned flags;
        unsigned showCmd;
        bool maximized;
    } cases[] = {{0, 1, false}, {0, 3, true}, {2, 2, true}, {0, 2, false}, {0, 0, false}};
    for (const Case& c : cases) {
        WindowPlacement p;
        p.flags = c.flags;
        p.showCmd = c.showCmd;
        EXPECT_EQ(StartsMaximized(p), c.maximized) << c.flags << "," << c.showCmd;
    }
}

TEST(RecentFileList, ReadsFile1AsTheMostRecentAndKeepsTen) {
    MemorySettingsStore store;
    store.SetString("Recent File List", "File1", "/b/new.ldg");
    store.SetString("Recent File List", "File2", "/a/old.ldg");
    RecentFileList list(store);
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/b/new.ldg", "/a/old.ldg"}));

    // Adding a path already listed moves it to the front, so the list stays at two entries. The
    // store is updated at once, with no separate save.
    list.Add("/a/old.ldg");
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/a/old.ldg", "/b/new.ldg"}));
    EXPECT_EQ(store.GetString("Recent File List", "File1"), "/a/old.ldg");

    // Twelve paths would be listed after this; the two old ones fall off the end. The last added,
    // 9, is first and 0 is tenth, under File10.
    for (int i = 0; i < 10; ++i) {
        list.Add("/n/" + std::to_string(i) + ".ldg");
    }
    ASSERT_EQ(list.Paths().size(), 10u);
    EXPECT_EQ(list.Paths().front(), "/n/9.ldg");
    EXPECT_EQ(list.Paths().back(), "/n/0.ldg");
    EXPECT_EQ(store.GetString("Recent File List", "File10"), "/n/0.ldg");
    EXPECT_EQ(RecentFileList(store).Paths(), list.Paths());
}

TEST(RecentFileList, RemovingAnEntryMovesTheOthersUpInTheStore) {
    MemorySettingsStore store;
    RecentFileList list(store);
    list.Add("/c.ldg");
    list.Add("/b.ldg");
    list.Add("/a.ldg");
    // The order before is a, b, c, as the last added comes first. Taking out b moves c from File3
    // to File2, and File3 must leave the store, or a list read later would hold c twice.
    list.Remove("/b.ldg");
    EXPECT_EQ(store.GetString("Recent File List", "File1"), "/a.ldg");
    EXPECT_EQ(store.GetString("Recent File List", "File2"), "/c.ldg");
    EXPECT_FALSE(store.GetString("Recent File List", "File3").has_value());
}

TEST(WindowPos, ARestoredRectangleIsFittedIntoTheScreen) {
    // Each axis is fitted on its own: a size that fits is kept and the rectangle shifted inside.
    // From 1000 to 1600 is 600 wide, so a right edge at 1280 puts the left at 680. In the last row
    // the width of 1400 is cut to 1280 while the vertical edges stay at 100 and 500.
    const Rect screen{0, 0, 1280, 1000};
    struct Case {
        const char* name;
        Rect normal;
        Rect fitted;
    } cases[] = {
        {"inside", {10, 20, 810, 620}, {10, 20, 810, 620}},
        {"larger than the screen", {-50, -40, 2510, 2000}, {0, 0, 1280, 1000}},
        {"beyond the right and bottom", {1000, 900, 1600, 1300}, {680, 600, 1280, 1000}},
        {"left of and above it", {-300, -200, 300, 200}, {0, 0, 600, 400}},
        {"wider only", {100, 100, 1500, 500}, {0, 100, 1280, 500}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitIntoScreen(c.normal, screen), c.fitted) << c.name;
    }
    // The screen need not start at 0,0: a rectangle of the same 640 by 480 moves to the screen's
    // own corner.
    EXPECT_EQ(FitIntoScreen({0, 0, 640, 480}, {100, 50, 740, 530}), (Rect{100, 50, 740, 530}));
}

}  // namespace
}  // namespace ledgora

namespace ledgora {
namespace {

// Zero is a valid choice for undo steps and backups but not for megabytes. A value out of range,
// empty, with trailing letters or too large for an int is replaced by its default and not clamped:
// 1001 backups gives 10.
TEST(SafetySettings, ValuesInTheirRangesAreTakenAndOthersFallBack) {
    struct Case {
        const char* steps;
        const char* megabytes;
        const char* backups;
        int wantSteps;
        std::size_t wantBytes;
        int wantBackups;
    } cases[] = {
        {nullptr, nullptr, nullptr, 1000, std::size_t{256} << 20, 10},
        {"0", "1", "0", 0, std::size_t{1} << 20, 0},
        {"50", "64", "3", 50, std::size_t{64} << 20, 3},
        {"-1", "0", "1001", 1000, std::size_t{256} << 20, 10},
        {"12x", "", "9999999999", 1000, std::size_t{256} << 20, 10},
    };
    for (const Case& c : cases) {
        testing::MemorySettingsStore store;
        // A null pointer leaves the key out of the store, which tests a missing value; the empty
        // string in the last row is stored and tests an empty one.
        auto put = [&store](const char* key, const char* value) {
            if (value != nullptr) {
                store.SetString("Settings", key, value);
            }
        };
        put("UndoSteps", c.steps);
        put("UndoMemoryMB", c.megabytes);
        put("BackupCount", c.backups);
        SafetySettings read = ReadSafetySettings(store);
        EXPECT_EQ(read.history.maxSteps, c.wantSteps) << c.steps;
        EXPECT_EQ(read.history.maxBytes, c.wantBytes) << c.megabytes;
        EXPECT_EQ(read.backupCount, c.wantBackups) << c.backups;
        // A new document for each row, so limits applied by the row before cannot make a check
        // pass.
        CLedgoraDoc doc;
        ApplySafetySettings(read, doc);
        EXPECT_EQ(doc.BackupCount(), c.wantBackups);
        EXPECT_EQ(doc.History().Limits().maxSteps, c.wantSteps);
    }
}

}  // namespace
}  // namespace ledgora
