#include "platform/GioShell.h"

#include "platform/GioOpener.h"

#include <QCoreApplication>
#include <QFile>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GioShell)
};

QString wording(const GioOpener::Outcome& outcome)
{
    using GioOpener::Refusal;
    const QString subject = QString::fromStdString(outcome.subject);
    switch (outcome.refusal) {
    case Refusal::None: return QString::fromStdString(outcome.error);
    case Refusal::NoDefaultApplication: return Texts::tr("No application is set to open this file");
    //: "Type" is a key of a .desktop launcher; keep it as it is.
    case Refusal::LauncherNamesNoType: return Texts::tr("The launcher names no Type");
    //: %1 is the type the launcher names ("Link", "Directory").
    case Refusal::LauncherNotApplication:
        return Texts::tr("The launcher is of type %1, not an application").arg(subject);
    //: %1 is the name of the program.
    case Refusal::ProgramNotInstalled: return Texts::tr("The program %1 is not installed").arg(subject);
    //: "Exec" is a key of a .desktop launcher; keep it as it is.
    case Refusal::LauncherHasNoExec: return Texts::tr("The launcher has no Exec line");
    case Refusal::LauncherCannotStart: return Texts::tr("The launcher cannot be started");
    case Refusal::LauncherCannotBeRead: return Texts::tr("The launcher cannot be read");
    //: "[Desktop Entry]" is the heading of a .desktop launcher; keep it as it is.
    case Refusal::LauncherHasNoSection: return Texts::tr("The launcher has no [Desktop Entry] section");
    case Refusal::LinkHasNoUrl: return Texts::tr("The link launcher has no URL");
    case Refusal::ProgramCannotStart: return Texts::tr("The program cannot be started");
    case Refusal::NoFileNamed: return Texts::tr("No file was named");
    case Refusal::FileDoesNotExist: return Texts::tr("The file does not exist");
    }
    return QString::fromStdString(outcome.error);
}
} // namespace

Shell::Result GioShell::open(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const GioOpener::Outcome outcome =
        GioOpener::openPath(std::string(native.constData(), size_t(native.size())));
    return {outcome.ok, outcome.ok ? QString() : wording(outcome), qint64(outcome.pid)};
}
