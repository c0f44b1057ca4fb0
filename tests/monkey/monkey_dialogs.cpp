// File dialogs of a monkey run, kept inside the run's folder.
#include "monkey_dialogs.h"

#include <fstream>

namespace ledgora::monkey {
namespace {

// A bank statement as banks write it: a heading row, then date, description, out, in, balance.
constexpr const char* kStatement =
    "日付,摘要,お支払金額,お預り金額,差引残高\n"
    "2026/11/02,ｺﾝﾋﾞﾆ ﾏｰﾄ,540,,98460\n"
    "2026/11/05,ﾌﾘｺﾐ ｶ)ﾔﾏﾀﾞｼｮｳｼﾞ,,120000,218460\n"
    "2026/11/10,ﾃﾞﾝｷﾘｮｳｷﾝ,8800,,209660\n"
    "2026/11/25,ﾔﾁﾝ,65000,,144660\n";

}  // namespace

MonkeyDialogs::MonkeyDialogs(std::function<QWidget*()> parent, Dice& dice, std::string folder)
    : prompter_(parent), real_(parent, prompter_), dice_(dice), folder_(std::move(folder)) {}

std::string MonkeyDialogs::NewFile(const std::string& suffix) {
    return folder_ + "/chosen-" + std::to_string(++files_) + suffix;
}

std::optional<std::string> MonkeyDialogs::OpenFile(const FileDialogRequest& /*request*/) {
    if (dice_.Chance(50)) {
        return std::nullopt;
    }
    std::string path = NewFile(".csv");
    std::ofstream(path) << kStatement;
    return path;
}

std::optional<std::string> MonkeyDialogs::SaveFile(const FileDialogRequest& request) {
    if (dice_.Chance(50)) {
        return std::nullopt;
    }
    std::string suffix = request.defaultSuffix.empty() ? ".ldg" : "." + request.defaultSuffix;
    return NewFile(suffix);
}

}  // namespace ledgora::monkey
