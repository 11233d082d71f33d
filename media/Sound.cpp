#include "media/Sound.h"

#include "document/FileChecks.h"
#include "platform/MessageBoxes.h"
#include "platform/SoundOutput.h"

#include <QCoreApplication>

void Sound::playWaveAndWait(const QString& path, const QString& loopWord)
{
    Q_UNUSED(loopWord);
    m_output.playWaveToEnd(path);
}

void Sound::playWaveFile(const QString& path, const QString& loopWord)
{
    // An empty path names no file here, unlike in the desktop file checks.
    if (path.isEmpty() || !fileExists(path)) {
        //: %1 is the path of a sound file that is not there
        m_messages.inform(QCoreApplication::translate("Sound", "Could't find file %1").arg(path));
        return;
    }
    m_output.playWave(path, loopWord == QLatin1String("LOOP"));
}
