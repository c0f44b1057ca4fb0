// The dialog of Edit → 仕訳の検索: dates, amounts, account, description, name text, all or any.
#pragma once

#include <optional>

#include "store/line_search_form.h"

class QWidget;

namespace ledgora {

class Dic;
class Prompter;

// Opens with the form's texts; a field that does not read is named by a message and selected,
// and the dialog stays open. On 検索 the form keeps what was written and the conditions are
// returned; nothing on Cancel.
std::optional<LineSearchConditions> RunFindDialog(QWidget* parent, const Dic& dic,
                                                  LineSearchForm& form, Prompter& prompter);

}  // namespace ledgora
