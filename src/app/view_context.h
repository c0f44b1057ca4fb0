// What a view window needs from the program: services, the font and its document's windows.
#pragma once

#include <QFont>

namespace ledgora {

class CLedgoraDoc;
class Clipboard;
class Clock;
class Dialogs;
class LedgoraViewWidget;
class Prompter;

class ViewContext {
public:
    virtual ~ViewContext() = default;

    virtual Prompter& GetPrompter() = 0;
    virtual Dialogs& GetDialogs() = 0;
    virtual const Clock& GetClock() const = 0;
    virtual Clipboard& GetClipboard() = 0;
    virtual QFont ScreenFont() const = 0;

    virtual int WindowCount(const CLedgoraDoc& doc) const = 0;
    virtual void OpenWindow(CLedgoraDoc& doc) = 0;
    // Delivers a change notice to the document's windows, the sender only when includeSelf.
    virtual void SendChangeNotice(const LedgoraViewWidget& sender, int notice,
                                  bool includeSelf) = 0;
    // A view's state changed after an input: the menus' enable and check states may follow.
    virtual void ViewStateChanged() = 0;
};

}  // namespace ledgora
