#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

#include <utility>

namespace {
// Answers a box with OK at a switch user's input anywhere in the program, and keeps that input from going on
// to the run behind the box. Esc, Alt and Ctrl are never switch input; a held key answers once. It goes with
// the box it answers.
class SwitchAnswer final : public QObject {
public:
    explicit SwitchAnswer(QMessageBox* box) : QObject(box), m_box(box) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // isNull(): the box may be part-way through its destruction, no longer a QMessageBox.
        if (m_box.isNull() || !watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Alt || key->key() == Qt::Key_Control)
                return false;
            if (!key->isAutoRepeat())
                m_box->done(QMessageBox::Ok);
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_box->done(QMessageBox::Ok);
            return true;
        default: return false;
        }
    }

private:
    QPointer<QMessageBox> m_box;
};

QWidget* ownerOf(QWidget* parent)
{
    // Over the window the user is working in (a secondary window, say), not behind it.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return parent;
}

// The box belongs to the window it stands over, and that window can be closed and deleted while the box is up
// (a screen reader or a switch tool can close it): the box lives on the heap and is watched, so it goes with its
// window and the question counts as unanswered.
QPointer<QMessageBox> newBox(QWidget* parent, const QString& title, const QString& text,
                             QMessageBox::StandardButtons buttons)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, buttons, ownerOf(parent));
    // Names and paths come from files; they must never be taken for markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

int showBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    const QPointer<QMessageBox> box = newBox(parent, title, text, buttons);
    const int answer = box->exec();
    delete box.data();
    return answer;
}

} // namespace

void QtMessageBoxes::inform(const QString& text, const QString& title)
{
    if (!(m_switchAnswers && m_switchAnswers())) {
        showBox(m_parent, title, text, QMessageBox::Ok);
        return;
    }
    m_waiting.append({text, title});
    if (m_switchBox.isNull())
        showNextSwitchBox();
}

// Over a run no box waits in a loop of its own, which would let the run's timers and inputs act behind it. A
// modal box would keep clicks on the screen behind it from ever arriving; this one takes every input for itself
// instead, and the run asks isShowing() before it acts.
void QtMessageBoxes::showNextSwitchBox()
{
    if (m_waiting.isEmpty()) {
        if (m_closed)
            m_closed();
        return;
    }
    const Waiting next = m_waiting.takeFirst();
    QMessageBox* box = newBox(m_parent, next.title, next.text, QMessageBox::Ok);
    m_switchBox = box;
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    new SwitchAnswer(box);
    // However it goes (answered, closed by the window manager or a screen reader, or with its window), the next
    // box comes once the input that closed it has been handled.
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    QObject::connect(box, &QObject::destroyed, &m_context, [this] {
        m_switchBox.clear();
        QMetaObject::invokeMethod(&m_context, [this] { showNextSwitchBox(); }, Qt::QueuedConnection);
    });
    box->show();
    box->raise();
    box->activateWindow();
    if (m_shown)
        m_shown(next.text);
}

bool QtMessageBoxes::askYesNo(const QString& title, const QString& text)
{
    return showBox(m_parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtMessageBoxes::takeSwitchPress()
{
    if (m_switchBox.isNull() || !m_switchBox->isVisible())
        return false;
    m_switchBox->done(QMessageBox::Ok);
    return true;
}
