// The explanation behind the mismatch button of the totals row (cell 50).
#pragma once

#include <string>

namespace ledgora {

// The help text of the form: the cash book names the forgotten money side first.
const std::string& MismatchHelpText(bool suitotyoForm);

}  // namespace ledgora
