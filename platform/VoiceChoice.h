#pragma once

#include <QString>

// The voice that speaks: an espeak-ng voice name, words a minute and volume in percent.
struct VoiceChoice {
    QString voice = QStringLiteral("en-us");
    int rateWpm = 160;
    int volume = 100;

    bool operator==(const VoiceChoice&) const = default;
};
