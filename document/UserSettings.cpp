#include "document/UserSettings.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {
using UserSettingsRange::Range;

// QSettings hands back INI values as text; a number or a flag is read from that text here, so a value of
// the wrong kind is told apart from a valid one.
class Reader {
public:
    explicit Reader(const QSettings& file) : m_file(file) {}

    int integer(const char* key, int fallback, Range range)
    {
        const QVariant v = m_file.value(QLatin1String(key));
        if (!v.isValid())
            return fallback;
        bool ok = false;
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        if (!ok) {
            m_replaced << QLatin1String(key);
            return fallback;
        }
        if (n < range.min || n > range.max) {
            m_replaced << QLatin1String(key);
            return int(std::clamp<qlonglong>(n, range.min, range.max));
        }
        return int(n);
    }

    bool flag(const char* key, bool fallback)
    {
        const QVariant v = m_file.value(QLatin1String(key));
        if (!v.isValid())
            return fallback;
        const QString text = v.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        m_replaced << QLatin1String(key);
        return fallback;
    }

    QString voice(const char* key, const QString& fallback)
    {
        const QVariant v = m_file.value(QLatin1String(key));
        if (!v.isValid())
            return fallback;
        const QString name = v.toString().trimmed();
        if (!isPlausibleVoiceName(name)) {
            m_replaced << QLatin1String(key);
            return fallback;
        }
        return name;
    }

    QStringList replaced() const { return m_replaced; }

private:
    const QSettings& m_file;
    QStringList m_replaced;
};
} // namespace

QString defaultUserSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tilemate/tilemate.conf");
}

bool isPlausibleVoiceName(const QString& name)
{
    static const QRegularExpression rule(
        QStringLiteral("^([A-Za-z0-9_-]+/)?[A-Za-z0-9_-]+(\\+[A-Za-z0-9_-]+)?$"));
    return name.size() <= 64 && rule.match(name).hasMatch();
}

UserSettingsRead readUserSettings(const QString& path)
{
    namespace R = UserSettingsRange;
    const UserSettings d;
    UserSettingsRead out;
    if (path.isEmpty())
        return out;
    const QSettings file(path, QSettings::IniFormat);
    Reader read(file);
    UserSettings& s = out.settings;
    s.input.acceptanceMs = read.integer("input/acceptanceMs", d.input.acceptanceMs, R::AcceptanceMs);
    s.input.lockoutMs = read.integer("input/lockoutMs", d.input.lockoutMs, R::LockoutMs);
    s.input.cycleLimit = read.integer("input/cycleLimit", d.input.cycleLimit, R::CycleLimit);
    s.display.highlightBorderPx =
        read.integer("display/highlightBorderPx", d.display.highlightBorderPx, R::HighlightBorderPx);
    s.display.dimOthers = read.flag("display/dimOthers", d.display.dimOthers);
    s.display.fillTiles = read.flag("display/fillTiles", d.display.fillTiles);
    s.display.fullScreen = read.flag("display/fullScreen", d.display.fullScreen);
    s.speech.voice = read.voice("speech/voice", d.speech.voice);
    s.speech.rateWpm = read.integer("speech/rateWpm", d.speech.rateWpm, R::RateWpm);
    s.speech.volume = read.integer("speech/volume", d.speech.volume, R::Volume);
    out.replaced = read.replaced();
    return out;
}

QString writeUserSettings(const QString& path, const UserSettings& settings)
{
    // QSettings keeps keys it does not know (other programs' or later versions') and replaces the file
    // only once the new one is complete.
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("input/acceptanceMs"), settings.input.acceptanceMs);
    file.setValue(QStringLiteral("input/lockoutMs"), settings.input.lockoutMs);
    file.setValue(QStringLiteral("input/cycleLimit"), settings.input.cycleLimit);
    file.setValue(QStringLiteral("display/highlightBorderPx"), settings.display.highlightBorderPx);
    file.setValue(QStringLiteral("display/dimOthers"), settings.display.dimOthers);
    file.setValue(QStringLiteral("display/fillTiles"), settings.display.fillTiles);
    file.setValue(QStringLiteral("display/fullScreen"), settings.display.fullScreen);
    file.setValue(QStringLiteral("speech/voice"), settings.speech.voice);
    file.setValue(QStringLiteral("speech/rateWpm"), settings.speech.rateWpm);
    file.setValue(QStringLiteral("speech/volume"), settings.speech.volume);
    file.sync();
    if (file.status() == QSettings::NoError)
        return {};
    return QStringLiteral("The settings could not be saved to ") + path +
           QStringLiteral("\nCheck that this folder exists and that you may write to it; "
                          "the settings shown have not been saved.");
}
