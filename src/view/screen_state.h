// What one screen mode keeps for its window beside the state every mode shares.
#pragma once

namespace ledgora {

// Each screen folder derives its own state from this; the view owns one per mode.
class ScreenState {
public:
    virtual ~ScreenState() = default;
};

}  // namespace ledgora
