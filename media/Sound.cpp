#include "media/Sound.h"

#include "document/FileChecks.h"
#include "platform/MessageBoxes.h"
#include "platform/SoundOutput.h"

#include <QCoreApplication>

void Sound::playCue(const QString& path)
{
    // A cue that cannot play must not leave the last announcement going on under the next one.
    m_output.stop();
    m_output.playWave(path, false);
}

void Sound::queueWaveFile(const QString& path)
{
    m_output.queueWave(path);
}

void Sound::playWaveFile(const QString& path, Loop loop)
{
    // An empty path names no file here, unlike in the desktop file checks.
    if (path.isEmpty() || !fileExists(path)) {
        //: %1 is the path of a sound file that is not there
        m_messages.inform(QCoreApplication::translate("Sound", "Could't find file %1").arg(path));
        return;
    }
    m_output.playWave(path, loop == Loop::Repeat);
}
