// Whether the account dictionary's top level has the parent accounts a statement layout names.
#pragma once

namespace ledgora {

class Dic;

// The 23 top-level accounts of the corporate layout, in order, with name, class and group flag.
bool CheckCorporateStructure(const Dic& dic);

// The six revenue and expense parents of the sole-proprietor layout standing together; on
// success revenueOffset + p is the index in the top-level list of template position p.
bool CheckSoleProprietorStructure(const Dic& dic, int& revenueOffset);

// Either layout: the profit captions of the aggregation tables then name the calculation.
bool HasStatementStructure(const Dic& dic);

}  // namespace ledgora
