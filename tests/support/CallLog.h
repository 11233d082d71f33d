#pragma once

#include <QStringList>

// One ordered record shared by several fakes, so a test can assert the exact sequence across services
// ("sound.wait /p/stop.wav", "speech.stop", "speech.speak Drawing", ...).
struct CallLog {
    QStringList calls;
    void add(const QString& call) { calls << call; }
};
