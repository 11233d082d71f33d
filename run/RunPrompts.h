#pragma once

#include <QCoreApplication>
#include <QString>

// What the run screen asks of the user in words: shown, and read aloud for someone who cannot read them.
namespace RunPrompts {
inline QString continuePanel()
{
    //: Shown on the panel after a program was started, and read aloud.
    return QCoreApplication::translate("RunPrompts",
                                       "Press the switch, click the mouse or press any key to continue");
}
inline QString paused()
{
    //: Shown over the run screen, and read aloud.
    return QCoreApplication::translate("RunPrompts", "Scanning has paused. Press the switch to go on.");
}
inline QString firstPress()
{
    //: Shown over the run screen before scanning starts, and read aloud.
    return QCoreApplication::translate("RunPrompts", "Press the switch when you are ready.");
}
// Said after a message read aloud over a run, whose box the switch closes.
inline QString closeMessage()
{
    //: Read aloud after a message.
    return QCoreApplication::translate("RunPrompts", "Press the switch to close this message.");
}
// Shown to the carer who holds Esc in a locked run: how long until the run is left. The user never sees it
// otherwise, and it is not read aloud.
inline QString escHold(int seconds)
{
    //: Shown over a locked run while the carer holds Esc; %n is the number of seconds still to hold it.
    return QCoreApplication::translate("RunPrompts", "Keep holding Esc: the run screen closes in %n second(s).",
                                       nullptr, seconds);
}
} // namespace RunPrompts
