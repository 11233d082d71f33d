#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language Tilemate speaks to its user: the translation of its texts and the voice that goes with it.
// Chosen once at start-up, before the first window, from the user's own choice in tilemate.conf or else the
// desktop's languages; a change takes effect at the next start.
namespace Language {

struct Choice {
    QString texts = QStringLiteral("en");    // the translation loaded: "de", "fr", "es"; "en" loads none
    QString voice = QStringLiteral("en-us"); // the espeak-ng voice when the user has chosen none

    bool operator==(const Choice&) const = default;
};

// A language the texts are translated into, named in itself ("Deutsch"), so anyone finds their own.
struct Offered {
    QString code;
    QString name;
};
// English, the language of the texts as written, then every translation.
QList<Offered> offered();

// `chosen` is the user's choice ("" follows the desktop); `desktop` the desktop's languages, most wanted first,
// as QLocale::uiLanguages() gives them ("de-AT", "fr", "C"). The texts are in the first of them that is offered,
// and in English when none is. The voice speaks the first language named, whether or not the texts are
// translated into it: the carer writes the entries' names in that language.
Choice choose(const QString& chosen, const QStringList& desktop);

// The same over the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Choice ofDesktop(const QString& chosen);

// A language as tilemate.conf may name it: "de", "pt_BR", "sr-Latn"; nothing that could reach outside a file
// name.
bool isPlausible(const QString& code);

// Installs the translations of `language` for Tilemate's texts (tilemate_xx.qm from the first of `folders` that
// has it) and for Qt's own (its standard buttons). Returns whether they were installed; English and a language
// without a translation of ours install nothing and keep every text English.
bool installTranslations(QCoreApplication& app, const QString& language, const QStringList& folders);

} // namespace Language
