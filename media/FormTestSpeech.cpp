#include "media/FormTestSpeech.h"

#include "host/Twips.h"
#include "host/WindowStyle.h"
#include "platform/SpeechSynth.h"

#include <QFrame>
#include <QPushButton>

using namespace WindowStyle;

FormTestSpeech::FormTestSpeech(SpeechSynth& speech, QWidget* owner)
    : QWidget(owner, Qt::Window), m_speech(speech)
{
    setObjectName(QStringLiteral("FormTestSpeech"));
    setWindowTitle(tr("Test Synthesized Speech"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    setFixedSize(Twips::toPx(3330), Twips::toPx(4140));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("FrTestSpeech"));
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(Twips::rect(0, 0, 3330, 4080));
    fillBackground(panel, QColor(0xC0, 0xC0, 0xC0));

    label(panel, "Label44", //: "Test" is the button below, as translated
          tr("Click the \"Test\" button."), 60, 435, 3195, 270, Qt::AlignHCenter);
    m_test = button(panel, "CmdTestSpeech", tr("Test"), 1275, 840, 780, 360);
    label(panel, "Label1",
          //: "This is a test" is what the Test button says, as translated
          tr("If you do not hear the computer say the words \"This is a test\", then do the following:"), 390,
          1350, 2640, 690);
    label(panel, "Label2",
          //: "Speech" and "Install Synthesized Speech" are the menu and its item, as translated
          tr("From the pulldown menu, click on Speech and then click on \"Install Synthesized Speech\""), 375,
          2250, 2640, 735);
    m_close = button(panel, "CmdCloseSpeech", tr("Close"), 1148, 3420, 1035, 360);

    fitLabels(this);

    setTabOrder(m_close, m_test);
    m_close->setFocus();

    // Each press speaks again at once; the sentence still playing is cut off.
    connect(m_test, &QPushButton::clicked, this,
            //: Spoken aloud by the Test button
            [this] { m_speech.speak(tr("this is a test")); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}
