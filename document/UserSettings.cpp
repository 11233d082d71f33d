#include "document/UserSettings.h"

#include "document/IniLines.h"
#include "platform/FileAccess.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <span>
#include <variant>

namespace {
using UserSettingsRange::Range;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UserSettings)
};

// Far above any settings file of ours; a larger one is not read at all.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
// No value of ours is anywhere near this long; a longer one is not even looked at.
constexpr qsizetype MaxValueBytes = 256;

// The kinds of value a setting holds, each with its place in UserSettings.
struct Whole {
    int& (*of)(UserSettings&);
    Range range;
};
struct Truth {
    bool& (*of)(UserSettings&);
};
struct Name {
    QString& (*of)(UserSettings&);
    bool (*plausible)(const QString&); // empty is always allowed: the default's own meaning
};
struct Pattern {
    ScanPattern& (*of)(UserSettings&);
};
using Field = std::variant<Whole, Truth, Name, Pattern>;

struct Setting {
    const char* group;
    const char* key;
    Field field;
};

// Every setting of ours, in the order the file holds them. The defaults are UserSettings' own.
std::span<const Setting> schema()
{
    namespace R = UserSettingsRange;
    using S = UserSettings;
    static const Setting settings[] = {
        {"input", "acceptanceMs", Whole{[](S& s) -> int& { return s.input.acceptanceMs; }, R::AcceptanceMs}},
        {"input", "lockoutMs", Whole{[](S& s) -> int& { return s.input.lockoutMs; }, R::LockoutMs}},
        {"input", "cycleLimit", Whole{[](S& s) -> int& { return s.input.cycleLimit; }, R::CycleLimit}},
        {"input", "scanPattern", Pattern{[](S& s) -> ScanPattern& { return s.input.scanPattern; }}},
        {"input", "firstPressStarts", Truth{[](S& s) -> bool& { return s.input.firstPressStarts; }}},
        {"display", "highlightBorderPx",
         Whole{[](S& s) -> int& { return s.display.highlightBorderPx; }, R::HighlightBorderPx}},
        {"display", "dimOthers", Truth{[](S& s) -> bool& { return s.display.dimOthers; }}},
        {"display", "fillTiles", Truth{[](S& s) -> bool& { return s.display.fillTiles; }}},
        {"display", "fullScreen", Truth{[](S& s) -> bool& { return s.display.fullScreen; }}},
        {"display", "timingBar", Truth{[](S& s) -> bool& { return s.display.timingBar; }}},
        {"display", "selectionFlash", Truth{[](S& s) -> bool& { return s.display.selectionFlash; }}},
        {"display", "language", Name{[](S& s) -> QString& { return s.language; }, Language::isPlausible}},
        {"speech", "voice", Name{[](S& s) -> QString& { return s.speech.voice; }, isPlausibleVoiceName}},
        {"speech", "rateWpm", Whole{[](S& s) -> int& { return s.speech.rateWpm; }, R::RateWpm}},
        {"speech", "volume", Whole{[](S& s) -> int& { return s.speech.volume; }, R::Volume}},
        {"speech", "speakPrompts", Truth{[](S& s) -> bool& { return s.speakPrompts; }}},
        {"run", "locked", Truth{[](S& s) -> bool& { return s.run.locked; }}},
        {"run", "returnHoldMs", Whole{[](S& s) -> int& { return s.run.returnHoldMs; }, R::ReturnHoldMs}},
        {"run", "closeOnReturn", Truth{[](S& s) -> bool& { return s.run.closeOnReturn; }}},
    };
    return settings;
}

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// One value read from the text of its line into `s`; false when it was of the wrong kind or out of range, and
// the default or the nearest bound was taken instead.
bool readValue(const Field& field, const QByteArray& text, UserSettings& s)
{
    return std::visit(
        Overloaded{
            [&](const Whole& w) {
                // A plain number, possibly written with an exponent ("1e9"); a number too large for any integer
                // is brought into range like any other.
                bool ok = false;
                const double n = text.size() <= MaxValueBytes ? text.toDouble(&ok) : 0;
                if (!ok || !std::isfinite(n) || n != std::trunc(n))
                    return false;
                w.of(s) = n < w.range.min ? w.range.min : n > w.range.max ? w.range.max : int(n);
                return n >= w.range.min && n <= w.range.max;
            },
            [&](const Truth& t) {
                const QByteArray word = text.toLower();
                if (word != "true" && word != "1" && word != "false" && word != "0")
                    return false;
                t.of(s) = word == "true" || word == "1";
                return true;
            },
            [&](const Name& n) {
                const QString name = text.size() <= MaxValueBytes ? QString::fromUtf8(text) : QString();
                if (!text.isEmpty() && !n.plausible(name))
                    return false;
                n.of(s) = name;
                return true;
            },
            [&](const Pattern& p) {
                const QByteArray word = text.toLower();
                if (word != "tiles" && word != "rows")
                    return false;
                p.of(s) = word == "rows" ? ScanPattern::Rows : ScanPattern::Tiles;
                return true;
            },
        },
        field);
}

QByteArray valueText(const Field& field, UserSettings& s)
{
    // A word never breaks its line.
    const auto word = [](const QString& text) { return text.toUtf8().replace('\n', ' ').replace('\r', ' '); };
    return std::visit(Overloaded{
                          [&](const Whole& w) { return QByteArray::number(w.of(s)); },
                          [&](const Truth& t) { return QByteArray(t.of(s) ? "true" : "false"); },
                          [&](const Name& n) { return word(n.of(s)); },
                          [&](const Pattern& p) {
                              return QByteArray(p.of(s) == ScanPattern::Rows ? "rows" : "tiles");
                          },
                      },
                      field);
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
    QHash<QByteArray, QByteArray> values;
    for (const IniLines::Line& line : IniLines::split(bytes))
        if (!line.key.isEmpty())
            values.insert(IniLines::keyOf(line.group, line.key), line.value); // the last one counts
    UserSettings& s = out.settings;
    for (const Setting& setting : schema()) {
        const QByteArray key = IniLines::keyOf(setting.group, setting.key);
        const auto found = values.constFind(key);
        if (found != values.cend() && !readValue(setting.field, *found, s))
            out.replaced << QString::fromLatin1(key);
    }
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
    UserSettings values = settings;
    QList<std::pair<QByteArray, QByteArray>> lines;
    for (const Setting& setting : schema())
        lines.append({setting.group, QByteArray(setting.key) + '=' + valueText(setting.field, values)});
    why = FileAccess::writeWhole(path, IniLines::merged(IniLines::split(old), lines));
    if (!why.isEmpty())
        return failed(why);
    return {};
}
