// The consumption tax dialogs: one item's tax category, and the document's tax settings.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ledgora {

// The 税区分 dialog: a prompt naming the item over one choice among the choices (the first
// is the class default); texts are code page 932.
struct ZeiKubunDialogRequest {
    std::string title;
    std::string prompt;
    std::vector<std::string> choices;
    std::string okLabel;
    std::string cancelLabel;
};

constexpr int kSyohizeiMethods = 3;
constexpr int kSyohizeiBusinessTypes = 6;

// The tax settings dialog: the method (one choice), the business type of the simplified
// rule, and the exemption check box; texts are code page 932.
struct SyohizeiSettingsDialogRequest {
    std::string title;
    std::string methodPrompt;
    std::array<std::string, kSyohizeiMethods> methods;
    std::string businessTypePrompt;
    std::array<std::string, kSyohizeiBusinessTypes> businessTypes;
    std::string exemptLabel;
    std::string okLabel;
    std::string cancelLabel;
};

struct SyohizeiSettingsDialogValues {
    int method = 0;        // 0..2
    int businessType = 0;  // 0..5
    bool exempt = false;
};

}  // namespace ledgora
