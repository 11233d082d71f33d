#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {
// "de" of "de-AT", "de_DE.UTF-8" or "DE"; empty for the C locale, which names no language.
QString languagePart(const QString& tag)
{
    static const QRegularExpression separators(QStringLiteral("[-_.@]"));
    const QString part = tag.section(separators, 0, 0).toLower();
    return part == u"c" || part == u"posix" ? QString() : part;
}

bool isOffered(const QString& language)
{
    for (const Language::Offered& o : Language::offered())
        if (o.code == language)
            return true;
    return false;
}

bool load(QCoreApplication& app, const QString& file, const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&app);
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}
} // namespace

namespace Language {

QList<Offered> offered()
{
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("es"), QStringLiteral("Español")}};
}

Choice choose(const QString& chosen, const QStringList& desktop)
{
    const QStringList wanted = chosen.isEmpty() ? desktop : QStringList{chosen};
    Choice out;
    bool voiced = false;
    for (const QString& tag : wanted) {
        const QString language = languagePart(tag);
        if (language.isEmpty())
            continue;
        if (!voiced) {
            // English keeps the voice it always had; any other language is its own espeak-ng voice, and one
            // espeak-ng lacks speaks as en-us.
            out.voice = language == u"en" ? QStringLiteral("en-us") : language;
            voiced = true;
        }
        if (isOffered(language)) {
            out.texts = language;
            break;
        }
    }
    return out;
}

Choice ofDesktop(const QString& chosen)
{
    return choose(chosen, QLocale::system().uiLanguages());
}

bool isPlausible(const QString& code)
{
    static const QRegularExpression rule(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{1,8})*$"));
    return code.size() <= 35 && rule.match(code).hasMatch();
}

bool installTranslations(QCoreApplication& app, const QString& language, const QStringList& folders)
{
    // English is the sources' own language: only its plural forms ("1 second", "2 seconds") come from a file.
    if (language == u"en") {
        load(app, QStringLiteral("tilemate_en"), folders);
        return false;
    }
    if (!isPlausible(language) || !load(app, QStringLiteral("tilemate_") + language, folders))
        return false;
    // Qt's own where Qt keeps them, else beside ours (a copy of the program that carries its own Qt); only with
    // ours, so a window never mixes two languages' buttons.
    load(app, QStringLiteral("qtbase_") + language,
         QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)} + folders);
    return true;
}

} // namespace Language
