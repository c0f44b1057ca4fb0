// The account–description link (科目摘要の関連付け): an account's own shown list may hold, as
// its first member, the description group its next description opens at.
#pragma once

namespace ledgora {

class CLedgoraView;
class Dic;

// In a description column: the group linked to the account on the cursor's side; 0 when
// there is none.
int LinkedGroup(CLedgoraView& view);

// After the description was written for the account, the account's link follows the
// description's group, or is dropped when the description has none.
void RelinkTekiyoGroup(Dic& dic, int account, int tekiyo);

}  // namespace ledgora
