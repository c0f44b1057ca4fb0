// Full-width digits, signs and separators of statement fields folded to their ASCII forms.
#pragma once

#include <string>
#include <string_view>

namespace ledgora {

// Code page 932 text with full-width digits, "／", "－", "＋", "．", "，", "（", "）", "："
// and the ideographic space as their single-byte forms, blanks trimmed at both ends.
std::string FoldWidth(std::string_view cp932);

// The same text without a copy when it holds only single-byte characters; otherwise folded
// into scratch, which the result then views.
std::string_view FoldedWidth(std::string_view cp932, std::string& scratch);

}  // namespace ledgora
