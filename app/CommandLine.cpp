#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A switch-accessible launcher desktop."));
    // Our own help option: the stock one also offers --help-all, whose Qt options only showHelp() prints.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Displays this help and exits."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption run(
        QStringLiteral("run"),
        //: The help of the --run option; FILE is its value's name, translated alike
        QCoreApplication::translate(
            "CommandLine", "Start straight into the run of the desktop FILE: a bare name is looked up in "
                           "the program folder, a path is used as given."),
        //: The name of the --run option's value in the help: --run <FILE>
        QCoreApplication::translate("CommandLine", "FILE"));
    parser.addOption(run);

    CommandLine result;
    // The launcher runs "tilemate --run %f"; started from a menu, with no file, the option is left without one.
    QStringList given = arguments;
    if (given.size() > 1 && given.last() == QLatin1String("--run"))
        given.removeLast();
    const bool parsed = parser.parse(given);
    QString problem = parsed ? QString() : parser.errorText();
    if (parsed && !parser.positionalArguments().isEmpty())
        problem = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                      .arg(parser.positionalArguments().first());
    if (parsed && parser.isSet(run) && parser.value(run).isEmpty())
        problem = QCoreApplication::translate("CommandLine", "The desktop file to run has no name.");
    if (!problem.isEmpty()) {
        result.finished = true;
        result.exitCode = 2;
        result.err = problem + QLatin1Char('\n') + parser.helpText();
        return result;
    }
    if (parser.isSet(help)) {
        result.finished = true;
        result.out = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.finished = true;
        result.out = QCoreApplication::applicationName() + QLatin1Char(' ') +
                     QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    result.runFile = parser.value(run);
    return result;
}

QString runFileOf(const QStringList& arguments)
{
    const CommandLine command = parseCommandLine(arguments);
    return command.finished ? QString() : command.runFile;
}

QString desktopFileToRun(const QString& argument)
{
    const bool bareName = !argument.contains(QLatin1Char('/')) && !argument.contains(QDir::separator());
    if (bareName)
        return argument;
    return QFileInfo(argument).absoluteFilePath();
}
