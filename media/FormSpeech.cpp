/*
 * Lays out a fixed window with instructions and two installer buttons, and starts the chosen
 * installer from the program's folder. The constructor does all the building: a filled panel, a
 * frame, then the labels and buttons over it, each placed in twips. Label heights are corrected
 * only after the last text and font are set, and the clicks are connected at the end. Both
 * installer buttons lead to runInstaller, which shows a message if the start fails.
 */
#include "media/FormSpeech.h"

#include "host/Twips.h"
#include "host/WindowStyle.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace WindowStyle;

// The shell and message boxes are kept by reference and have to outlive the form, while the folder
// is the form's own copy. Qt::Window makes it a separate window even though it has an owner.
FormSpeech::FormSpeech(Shell& shell, MessageBoxes& messages, ProgramFolder folder, QWidget* owner)
    : QWidget(owner, Qt::Window), m_shell(shell), m_messages(messages), m_folder(std::move(folder))
{
    setObjectName(QStringLiteral("FormSpeech"));
    setWindowTitle(tr("Speech"));
    // Closing destroys the form, so a pointer kept elsewhere has to notice that, as the QPointer
    // in SpeechMenu does.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    // 450 by 481 pixels, at 15 twips each.
    setFixedSize(Twips::toPx(6750), Twips::toPx(7215));

    //: The name of a speech engine
    auto* panel = new QGroupBox(tr("Microsoft Text-To-Speech"), this);
    panel->setObjectName(QStringLiteral("FrSpeechInstall"));
    panel->setGeometry(Twips::rect(0, 0, 6630, 7230));
    fillBackground(panel, QColor(0xE0, 0xE0, 0xE0));

    // Made before the labels and buttons, so it is stacked beneath them.
    auto* shape = new QFrame(panel);
    shape->setObjectName(QStringLiteral("Shape7"));
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Plain);
    shape->setLineWidth(1);
    shape->setGeometry(Twips::rect(255, 360, 6180, 5970));

    label(panel, "Label39", tr("Important:  Please read these instructions carefully before installing"), 405,
          495, 4305, 570, Qt::AlignHCenter)
        ->setFont(headingFont());
    label(
        panel, "Label40",
        tr("If your computer is not outputting synthesized speech, then chances are Microsoft's "
           "Text-to-Speech engine wasn't installed on your computer.  It comes installed with Windows 2000 "
           "but may not come with other operating systems.  The installation is broken down into two steps. "
           "To install Microsoft's Text-to-Speech engine,  Click on the button in \"Step One\" and wait for "
           "it to totally finish before clicking on the button for \"Step Two.\"  If the installation tells "
           "you that you will be overwriting a file that is newer, then click on the option NOT to "
           "overwrite the file."),
        360, 1320, 5910, 1470);
    label(panel, "Label41", tr("Step One:  Install spchapi.exe"), 1215, 2895, 4305, 270, Qt::AlignHCenter)
        ->setFont(headingFont());
    m_spchapi = button(panel, "CndInstallSpchapi", tr("Install spchapi.exe"), 2130, 3285, 2595, 360);
    // Runs from pixel 253 to 281 and the next heading starts at 289, so it can grow by 8 pixels
    // before the two meet.
    label(
        panel, "Label1",
        tr("If you are prompted to restart the computer after Step One then restart the computer, come back "
           "to this screen and continue with Step Two."),
        375, 3795, 5985, 420);
    label(panel, "Label42", tr("Step Two:  Install tv_enua.exe"), 1515, 4335, 3810, 270, Qt::AlignHCenter)
        ->setFont(headingFont());
    m_tvEnua = button(panel, "CndInstallTvua", tr("Install tv_enua.exe"), 2130, 4680, 2595, 360);
    label(
        panel, "Label2",
        //: "Speech" and "Test Synthesized Speech" are the menu and its item, as translated
        tr("If you are prompted to restart the computer after Step Two then restart the computer. After the "
           "computer is restarted, from the pulldown menu, click on \"Speech\" and then click on \"Test "
           "Synthesized Speech\" to make sure the the installation of Microsoft's Text-to-Speech was "
           "successful."),
        330, 5205, 5985, 810);
    m_close = button(panel, "CmdInstallClose", tr("Close"), 2190, 6495, 2595, 360);

    // Has to follow the setFont calls on the headings, since the height needed is measured with
    // the font a label has now.
    fitLabels(this);

    setTabOrder(m_spchapi, m_tvEnua);
    setTabOrder(m_tvEnua, m_close);
    // The keyboard starts at Step One, and Tab then follows the order of the instructions.
    m_spchapi->setFocus();

    // The steps are not tied together: either button works at any time and can be pressed again.
    // Passing this as the context ends the connection when the form is destroyed.
    connect(m_spchapi, &QPushButton::clicked, this,
            [this] { runInstaller(QStringLiteral("Spchapi.exe"), tr("Error Running spchapi.exe")); });
    connect(m_tvEnua, &QPushButton::clicked, this,
            [this] { runInstaller(QStringLiteral("tv_enua.exe"), tr("Error Running tv_enua.exe")); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void FormSpeech::runInstaller(const QString& fileName, const QString& failureText)
{
    // The installer runs on by itself; only whether it could be started matters here.
    if (!m_shell.open(m_folder.file(fileName)).ok)
        m_messages.inform(failureText);
}
