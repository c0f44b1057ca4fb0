// Further aggregation windows of the document, opened from this one.
#pragma once

#include <functional>

#include "store/syukei_params.h"

namespace ledgora {

class CLedgoraView;

// Copies the window's parameters into the book's spare record, lets change adjust the copy
// and asks for another window on the document, which starts from that record.
void OpenSyukeiWindowFrom(CLedgoraView& view, const std::function<void(SyukeiParams&)>& change);

}  // namespace ledgora
