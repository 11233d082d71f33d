#include "document/FileNameRule.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileNameRule)
};
} // namespace

QString trimSpaces(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

FileNameCheck applyFileNameRule(const QString& trimmedName)
{
    FileNameCheck check;
    check.boxText = trimmedName;
    if (trimmedName.size() >= 4 && trimmedName.endsWith(QLatin1String(".swd"), Qt::CaseSensitive)) {
        if (trimmedName.size() == 4) {
            check.problem = FileNameCheck::Problem::NotValid;
            check.error = Texts::tr("Filename not valid");
            return check;
        }
    } else if (trimmedName.isEmpty()) {
        check.problem = FileNameCheck::Problem::Required;
        check.error = Texts::tr("Filename required");
        return check;
    } else {
        check.boxText = trimmedName + QLatin1String(".swd");
    }
    check.error = refusedNameMessage(check.boxText);
    if (check.error.isEmpty())
        check.fileName = check.boxText;
    else
        check.problem = FileNameCheck::Problem::Refused;
    return check;
}

bool hasRefusedCharacters(const QString& fileName)
{
    // Refused everywhere a desktop file may be carried, so a file saved here also opens on Windows.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    bool bad = fileName.contains(QLatin1String(".."));
    for (QChar c : fileName)
        bad = bad || c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c);
    return bad;
}

QString refusedNameMessage(const QString& fileName)
{
    // Refused everywhere a desktop file may be carried, so a file saved here also opens on Windows. Without
    // separators a name cannot leave the program folder, so dots inside it ("Wait...") do no harm.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    bool bad = fileName == QLatin1String(".") || fileName == QLatin1String("..");
    for (QChar c : fileName)
        bad = bad || c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c);
    if (bad)
        //: %1 is the name typed.
        return Texts::tr("The name \"%1\" cannot be used for a desktop file.\n"
                         "Type a name without any of these characters: \\ / : * ? \" < > |")
            .arg(fileName);
    if (fileName.startsWith(QLatin1Char('.')))
        //: %1 is the name typed.
        return Texts::tr("The name \"%1\" starts with a dot, which would hide the desktop file from every "
                         "list.\nType a name that does not start with a dot.")
            .arg(fileName);
    return {};
}
