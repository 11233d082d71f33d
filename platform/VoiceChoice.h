#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The voice that speaks: an espeak-ng voice name, words a minute and volume in percent. No name: the voice of
// the language Tilemate started in.
struct VoiceChoice {
    QString voice;
    int rateWpm = 160;
    int volume = 100;

    bool operator==(const VoiceChoice&) const = default;
};

// The choice as it is spoken: without a voice of its own, in the voice of the language.
inline VoiceChoice spokenIn(VoiceChoice choice, const QString& languageVoice)
{
    if (choice.voice.isEmpty())
        choice.voice = languageVoice;
    return choice;
}

// An installed voice: the name a VoiceChoice holds ("en-gb") and what to call it ("English (Great Britain)").
struct VoiceInfo {
    QString name;
    QString description;
    QStringList aliases; // every name that picks this voice, in lower case ("en-gb", "en", "gmw/en")

    bool operator==(const VoiceInfo&) const = default;
};

// Whether a voice name, with or without a "+variant", picks one of these voices.
inline bool isInstalledVoice(const QList<VoiceInfo>& voices, const QString& name)
{
    const QString base = name.section(u'+', 0, 0).toLower();
    for (const VoiceInfo& v : voices)
        if (v.name.toLower() == base || v.aliases.contains(base))
            return true;
    return false;
}
