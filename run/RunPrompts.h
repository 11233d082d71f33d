#pragma once

#include <QString>

// What the run screen asks of the user in words: shown, and read aloud for someone who cannot read them.
namespace RunPrompts {
inline QString continuePanel()
{
    return QStringLiteral("Press the switch, click the mouse or press any key to continue");
}
inline QString paused()
{
    return QStringLiteral("Scanning has paused. Press the switch to go on.");
}
inline QString firstPress()
{
    return QStringLiteral("Press the switch when you are ready.");
}
// Said after a message read aloud over a run, whose box the switch closes.
inline QString closeMessage()
{
    return QStringLiteral("Press the switch to close this message.");
}
} // namespace RunPrompts
