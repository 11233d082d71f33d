#pragma once

#include <QString>
#include <functional>

// Message boxes: no icon, OK only unless a question needs Yes and No, titled "Tilemate" unless named.
//
// Outside a run a box is modal, and inform() returns once it is answered. Over a run (while the switch answers
// boxes, below) no box waits in a loop of its own: inform() shows the box and returns at once, and a box asked
// for while one is up waits its turn. The run takes no input and lets no timer act while any is up or waiting
// (isShowing()), and carries on once the last has gone.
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

    // True while a box the switch answers is up or waiting its turn.
    virtual bool isShowing() const { return false; }
    // `shown` hears the text of each box the switch answers as it comes up (to read it aloud); `closed` is
    // called when the last of them has gone.
    virtual void setSwitchBoxHandlers(std::function<void(const QString& text)> shown, std::function<void()> closed)
    {
        Q_UNUSED(shown);
        Q_UNUSED(closed);
    }
    // The boxes still waiting their turn are about a run no longer shown: they are not shown at all.
    virtual void dropWaiting() {}
};
