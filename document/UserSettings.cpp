#include "document/UserSettings.h"

#include "platform/FileAccess.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <cmath>

namespace {
using UserSettingsRange::Range;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UserSettings)
};

// Far above any settings file of ours; a larger one is not read at all.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
// No value of ours is anywhere near this long; a longer one is not even looked at.
constexpr qsizetype MaxValueBytes = 256;

QByteArray keyOf(const QByteArray& group, const QByteArray& key)
{
    return group + '/' + key;
}

// The file as lines of text, each with the group it stands in and its key, if it is a "key=value" line. Values
// are left as bytes: only the keys of ours are ever looked at, so a huge or odd value of any other key costs
// nothing to read and is kept as it was when the file is written.
struct IniLine {
    QByteArray text;
    QByteArray group;
    QByteArray key;  // empty for a group, a comment, a blank or a line without "="
    QByteArray value;
    bool isGroup = false;
};

QList<IniLine> splitIni(const QByteArray& bytes)
{
    QList<IniLine> lines;
    QByteArray group;
    for (QByteArray text : bytes.split('\n')) {
        if (text.endsWith('\r'))
            text.chop(1);
        IniLine line;
        line.text = text;
        const QByteArray trimmed = text.trimmed();
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            group = close > 0 ? trimmed.mid(1, close - 1).trimmed() : QByteArray();
            line.isGroup = true;
        } else if (!trimmed.startsWith(';') && !trimmed.startsWith('#')) {
            const qsizetype eq = trimmed.indexOf('=');
            if (eq > 0) {
                line.key = trimmed.left(eq).trimmed();
                line.value = trimmed.mid(eq + 1).trimmed();
            }
        }
        line.group = group;
        lines << line;
    }
    if (!lines.isEmpty() && lines.last().text.isEmpty())
        lines.removeLast(); // the end of the last line
    return lines;
}

// Each known value read from the text of its line, so a value of the wrong kind is told apart from a valid one.
class Reader {
public:
    explicit Reader(const QList<IniLine>& lines)
    {
        for (const IniLine& line : lines)
            if (!line.key.isEmpty())
                m_values.insert(keyOf(line.group, line.key), line.value); // the last one counts
    }

    int integer(const char* key, int fallback, Range range)
    {
        const auto found = m_values.constFind(key);
        if (found == m_values.cend())
            return fallback;
        // A plain number, possibly written with an exponent ("1e9"); a number too large for any integer is
        // brought into range like any other.
        bool ok = false;
        const double n = found->size() <= MaxValueBytes ? found->toDouble(&ok) : 0;
        if (!ok || !std::isfinite(n) || n != std::trunc(n)) {
            m_replaced << QLatin1String(key);
            return fallback;
        }
        if (n < range.min || n > range.max) {
            m_replaced << QLatin1String(key);
            return n < range.min ? range.min : range.max;
        }
        return int(n);
    }

    bool flag(const char* key, bool fallback)
    {
        const auto found = m_values.constFind(key);
        if (found == m_values.cend())
            return fallback;
        const QByteArray text = found->toLower();
        if (text == "true" || text == "1")
            return true;
        if (text == "false" || text == "0")
            return false;
        m_replaced << QLatin1String(key);
        return fallback;
    }

    // A name the rule accepts, or none at all (the default's own meaning: the desktop's language, its voice).
    QString name(const char* key, bool (*plausible)(const QString&))
    {
        const auto found = m_values.constFind(key);
        if (found == m_values.cend() || found->isEmpty())
            return {};
        const QString name = found->size() <= MaxValueBytes ? QString::fromUtf8(*found) : QString();
        if (!plausible(name)) {
            m_replaced << QLatin1String(key);
            return {};
        }
        return name;
    }

    ScanPattern pattern(const char* key, ScanPattern fallback)
    {
        const auto found = m_values.constFind(key);
        if (found == m_values.cend())
            return fallback;
        const QByteArray text = found->toLower();
        if (text == "tiles")
            return ScanPattern::Tiles;
        if (text == "rows")
            return ScanPattern::Rows;
        m_replaced << QLatin1String(key);
        return fallback;
    }

    QStringList replaced() const { return m_replaced; }

private:
    QHash<QByteArray, QByteArray> m_values;
    QStringList m_replaced;
};

// The lines of the settings of ours, in their groups, as they are written.
QList<std::pair<QByteArray, QByteArray>> settingLines(const UserSettings& s)
{
    const auto number = [](int n) { return QByteArray::number(n); };
    const auto truth = [](bool b) { return QByteArray(b ? "true" : "false"); };
    const auto word = [](const QString& text) { return text.toUtf8().replace('\n', ' ').replace('\r', ' '); };
    return {
        {"input", "acceptanceMs=" + number(s.input.acceptanceMs)},
        {"input", "lockoutMs=" + number(s.input.lockoutMs)},
        {"input", "cycleLimit=" + number(s.input.cycleLimit)},
        {"input", QByteArray("scanPattern=") + (s.input.scanPattern == ScanPattern::Rows ? "rows" : "tiles")},
        {"input", "firstPressStarts=" + truth(s.input.firstPressStarts)},
        {"display", "highlightBorderPx=" + number(s.display.highlightBorderPx)},
        {"display", "dimOthers=" + truth(s.display.dimOthers)},
        {"display", "fillTiles=" + truth(s.display.fillTiles)},
        {"display", "fullScreen=" + truth(s.display.fullScreen)},
        {"display", "timingBar=" + truth(s.display.timingBar)},
        {"display", "selectionFlash=" + truth(s.display.selectionFlash)},
        {"display", "language=" + word(s.language)},
        {"speech", "voice=" + word(s.speech.voice)},
        {"speech", "rateWpm=" + number(s.speech.rateWpm)},
        {"speech", "volume=" + number(s.speech.volume)},
        {"speech", "speakPrompts=" + truth(s.speakPrompts)},
        {"run", "locked=" + truth(s.run.locked)},
        {"run", "returnHoldMs=" + number(s.run.returnHoldMs)},
        {"run", "closeOnReturn=" + truth(s.run.closeOnReturn)},
    };
}

// The file as it was with the settings of ours in place of their old lines: every other line stays as it
// stood, each setting takes the place of its first line, and a setting the file lacked follows the last line of
// its group (a group the file lacked ends the file).
QByteArray merged(const QList<IniLine>& old, const UserSettings& settings)
{
    const auto ours = settingLines(settings);
    const auto keyOfLine = [](const QByteArray& group, const QByteArray& line) {
        return keyOf(group, line.left(line.indexOf('=')));
    };
    QHash<QByteArray, QByteArray> wanted; // group/key -> its line
    for (const auto& [group, line] : ours)
        wanted.insert(keyOfLine(group, line), line);
    QSet<QByteArray> written;
    const auto missingOf = [&](const QByteArray& group) {
        QByteArray lines;
        for (const auto& [g, line] : ours) {
            if (g == group && !written.contains(keyOfLine(g, line))) {
                lines += line + '\n';
                written.insert(keyOfLine(g, line));
            }
        }
        return lines;
    };

    QByteArray out;
    QByteArray group;
    qsizetype groupEnd = -1; // where the group's last setting or its heading ends in `out`
    for (const IniLine& line : old) {
        if (line.isGroup) {
            if (groupEnd >= 0)
                out.insert(groupEnd, missingOf(group));
            group = line.group;
        }
        const QByteArray key = keyOf(line.group, line.key);
        if (!line.key.isEmpty() && wanted.contains(key)) {
            if (!written.contains(key))
                out += wanted.value(key) + '\n';
            written.insert(key);
        } else {
            out += line.text + '\n';
        }
        if (line.isGroup || !line.key.isEmpty())
            groupEnd = out.size();
    }
    if (groupEnd >= 0)
        out.insert(groupEnd, missingOf(group));
    for (const QByteArray& g : {QByteArray("input"), QByteArray("display"), QByteArray("speech"), QByteArray("run")}) {
        const QByteArray lines = missingOf(g);
        if (lines.isEmpty())
            continue;
        if (!out.isEmpty() && !out.endsWith("\n\n"))
            out += '\n';
        out += '[' + g + "]\n" + lines;
    }
    return out;
}

bool isMissing(const QString& path)
{
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}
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
    if (path.isEmpty() || isMissing(path))
        return out;
    QByteArray bytes;
    QString why;
    if (!FileAccess::readWhole(path, MaxFileBytes, &bytes, &why)) {
        //: %1 is the path of the settings file, %2 why it could not be read.
        out.problem = Texts::tr("The settings file %1 could not be read (%2), so Tilemate uses its defaults.")
                          .arg(path, why);
        return out;
    }
    Reader read(splitIni(bytes));
    UserSettings& s = out.settings;
    s.input.acceptanceMs = read.integer("input/acceptanceMs", d.input.acceptanceMs, R::AcceptanceMs);
    s.input.lockoutMs = read.integer("input/lockoutMs", d.input.lockoutMs, R::LockoutMs);
    s.input.cycleLimit = read.integer("input/cycleLimit", d.input.cycleLimit, R::CycleLimit);
    s.input.scanPattern = read.pattern("input/scanPattern", d.input.scanPattern);
    s.input.firstPressStarts = read.flag("input/firstPressStarts", d.input.firstPressStarts);
    s.display.highlightBorderPx =
        read.integer("display/highlightBorderPx", d.display.highlightBorderPx, R::HighlightBorderPx);
    s.display.dimOthers = read.flag("display/dimOthers", d.display.dimOthers);
    s.display.fillTiles = read.flag("display/fillTiles", d.display.fillTiles);
    s.display.fullScreen = read.flag("display/fullScreen", d.display.fullScreen);
    s.display.timingBar = read.flag("display/timingBar", d.display.timingBar);
    s.display.selectionFlash = read.flag("display/selectionFlash", d.display.selectionFlash);
    s.language = read.name("display/language", Language::isPlausible);
    s.speech.voice = read.name("speech/voice", isPlausibleVoiceName);
    s.speech.rateWpm = read.integer("speech/rateWpm", d.speech.rateWpm, R::RateWpm);
    s.speech.volume = read.integer("speech/volume", d.speech.volume, R::Volume);
    s.speakPrompts = read.flag("speech/speakPrompts", d.speakPrompts);
    s.run.locked = read.flag("run/locked", d.run.locked);
    s.run.returnHoldMs = read.integer("run/returnHoldMs", d.run.returnHoldMs, R::ReturnHoldMs);
    s.run.closeOnReturn = read.flag("run/closeOnReturn", d.run.closeOnReturn);
    out.replaced = read.replaced();
    if (s.run.returnHoldMs > 0 && s.run.returnHoldMs < R::ShortestReturnHoldMs) {
        s.run.returnHoldMs = R::ShortestReturnHoldMs;
        out.replaced << QStringLiteral("run/returnHoldMs");
    }
    return out;
}

QString writeUserSettings(const QString& path, const UserSettings& settings)
{
    const auto failed = [&path](const QString& why) {
        //: %1 is the path of the settings file, %2 why it could not be written.
        return Texts::tr("The settings could not be saved to %1\n(%2)\nCheck that this folder exists and "
                         "that you may write to it; the settings shown have not been saved.")
            .arg(path, why);
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        //: Why the settings could not be saved.
        return failed(Texts::tr("its folder could not be made"));
    // Lines and groups of others (other programs', later versions') are kept as they stand.
    QByteArray old;
    QString why;
    if (!isMissing(path) && !FileAccess::readWhole(path, MaxFileBytes, &old, &why))
        return failed(why);
    why = FileAccess::writeWhole(path, merged(splitIni(old), settings));
    if (!why.isEmpty())
        return failed(why);
    return {};
}
