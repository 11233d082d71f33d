#pragma once

#include <QString>
#include <functional>

// Modal message boxes: no icon, OK only unless a question needs Yes and No, titled "Tilemate" unless named.
class MessageBoxes {
public:
    static QString appTitle() { return QStringLiteral("Tilemate"); }

    virtual ~MessageBoxes() = default;
    virtual void inform(const QString& text, const QString& title = appTitle()) = 0;
    // True when the user answers Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // While `active` answers true, a box with OK only also closes with a switch user's own input: any key but
    // Esc, Alt and Ctrl, or a click anywhere in the program's windows. That input goes no further.
    virtual void setSwitchAnswersWhile(std::function<bool()> active) { Q_UNUSED(active); }
    // A switch press that comes without a window event (a controller's button): answers a box open that a
    // switch may answer, as a key would. True when it did; the press then goes no further.
    virtual bool takeSwitchPress() { return false; }
};
