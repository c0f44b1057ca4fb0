// Assistive technology's view of a book window: the drawn grid, buttons and panel as an
// accessible tree, and the events that follow the cursor, typing, months and messages.
#pragma once

#include <functional>

class QAccessibleEvent;

namespace ledgora {

class LedgoraViewWidget;

// Registers the factory that gives every book window its accessible tree.
void InstallViewAccessibility();

// After a refresh: the events of what changed, while assistive technology is listening; one
// test and nothing else otherwise.
void NotifyViewAccessibility(LedgoraViewWidget& widget);

// A listener inside the program that hears every event as the platform's bridge would, also
// where no bridge listens (an offscreen test); an empty one removes it.
using ViewAccessibilityListener = std::function<void(QAccessibleEvent*)>;
void SetViewAccessibilityListener(ViewAccessibilityListener listener);

}  // namespace ledgora
