#include "platform/LoginStart.h"

#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace LoginStart {
namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LoginStart)
};

// A string value of a desktop entry: the escapes its reader undoes before anything else.
QString escapeString(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescapeString(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i].unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        default: out += u'\\'; out += text[i];
        }
    }
    return out;
}

QString entryText(const QString& executable, const QString& desktopFile)
{
    const QString name = QFileInfo(desktopFile).completeBaseName();
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tilemate\n"
                          "Comment=") +
           //: The comment the desktop shows beside its entry for starting programs at login. %1 is the name
           //: of the desktop file.
           escapeString(Texts::tr("Starts the desktop file %1 at login").arg(name)) +
           QStringLiteral("\nExec=") + execArgument(executable) + QStringLiteral(" --run ") +
           execArgument(desktopFile) +
           // Once Tilemate is removed the session skips the entry instead of failing at every login.
           QStringLiteral("\nTryExec=") + escapeString(executable) +
           QStringLiteral("\nIcon=tilemate\n"
                          "Terminal=false\n");
}
} // namespace

QString defaultEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/tilemate.desktop");
}

QString execArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        // A lone "%" would be read as a field code.
        if (c == u'%')
            quoted += u'%';
    }
    quoted += u'"';
    return escapeString(quoted);
}

QStringList splitExec(const QString& value)
{
    const QString text = unescapeString(value);
    QStringList args;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size() && text[i + 1] == u'%') {
            current += c;
            inArgument = true;
            ++i;
        } else if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < text.size() && QStringLiteral("\"`$\\").contains(text[i + 1])) {
                current += text[++i];
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = true;
            inArgument = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArgument)
                args << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return {};
    if (inArgument)
        args << current;
    return args;
}

QString write(const QString& entryPath, const QString& executable, const QString& desktopFile)
{
    const auto problem = [&](const QString& why) {
        //: %1 is the name of the desktop file, %2 the path of the login entry, %3 why it could not be
        //: written.
        return Texts::tr("Tilemate could not set %1 to start at login, because it could not write %2 (%3).\n"
                         "Check that you may write to this folder; nothing was changed.")
            .arg(QFileInfo(desktopFile).fileName(), entryPath, why);
    };
    if (!QDir().mkpath(QFileInfo(entryPath).absolutePath()))
        //: Why the login entry could not be written.
        return problem(Texts::tr("the folder could not be made"));
    const QString failed = FileAccess::writeWhole(entryPath, entryText(executable, desktopFile).toUtf8());
    if (!failed.isEmpty())
        return problem(failed);
    return {};
}

QString remove(const QString& entryPath)
{
    QFile file(entryPath);
    if (!file.exists() || file.remove())
        return {};
    //: %1 is the path of the login entry, %2 why it could not be removed.
    return Texts::tr("Tilemate could not stop starting a desktop file at login, because it could not remove "
                     "%1 (%2).\nCheck that you may change this folder.")
        .arg(entryPath, file.errorString());
}

std::optional<QStringList> startedCommand(const QString& entryPath)
{
    QByteArray bytes;
    if (!FileAccess::readWhole(entryPath, 64 * 1024, &bytes))
        return std::nullopt;
    bool inEntry = false;
    std::optional<QStringList> exec;
    bool switchedOff = false;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inEntry || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Exec"))
            exec = splitExec(value);
        // A session's own settings switch an entry off this way, without removing it.
        else if ((key == QLatin1String("Hidden") && value == QLatin1String("true")) ||
                 (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false")))
            switchedOff = true;
        // Nothing starts once the program it names is gone.
        else if (key == QLatin1String("TryExec"))
            switchedOff = switchedOff || (QDir::isAbsolutePath(value) ? !QFileInfo(value).isExecutable()
                                                                        : QStandardPaths::findExecutable(value).isEmpty());
    }
    if (switchedOff)
        return std::nullopt;
    return exec;
}

} // namespace LoginStart
