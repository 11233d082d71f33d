#include "editor/PastePanel.h"

#include "host/Twips.h"
#include "editor/PictureFiles.h"
#include "platform/MessageBoxes.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    // The panel's white text is for its labels; buttons keep the usual colours.
    button->setPalette(QPalette());
    return button;
}
} // namespace

PastePanel::PastePanel(MessageBoxes& messages, QString folder, QWidget* parent)
    : QGroupBox(QStringLiteral("Save a Pasted Graphic"), parent), m_messages(messages),
      m_folder(std::move(folder))
{
    setObjectName(QStringLiteral("FrameSavePaste"));
    setGeometry(Twips::rect(0, 0, 3855, 5280));
    setAutoFillBackground(true);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 192));
    blue.setColor(QPalette::WindowText, Qt::white);
    setPalette(blue);

    addLabel(
        this, "LabelSaveGraphic",
        QStringLiteral("Enter a meaningful name for your pasted graphic without an extension or you can just "
                       "use the automatically generated name.  The extenstion .bmp will be added "
                       "automatically."),
        Twips::rect(765, 405, 2475, 1260));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("TextSaveGraphic"));
    m_name->setAccessibleName(QStringLiteral("Name of the pasted graphic"));
    m_name->setGeometry(Twips::rect(780, 1815, 2475, 360));
    m_name->setPalette(QPalette());
    addLabel(this, "Label16", QStringLiteral("Graphic to be Saved"), Twips::rect(840, 2160, 2415, 255));
    m_preview = addLabel(this, "ImPaste", QString(), Twips::rect(780, 2520, 2430, 1530));
    m_preview->setAccessibleName(QStringLiteral("Graphic to be Saved"));
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setScaledContents(true);
    m_save = addButton(this, "CmdSaveFilePaste", QStringLiteral("Save"), Twips::rect(480, 4440, 1290, 480));
    m_cancel =
        addButton(this, "CmdcancelFileSave", QStringLiteral("Cancel"), Twips::rect(2040, 4440, 1290, 480));
    m_picPaste = addLabel(this, "PicPaste", QString(), Twips::rect(3195, 225, 15, 15));
    m_picPaste->hide();

    connect(m_save, &QPushButton::clicked, this, &PastePanel::save);
    connect(m_cancel, &QPushButton::clicked, this, &PastePanel::cancel);
    hide();
}

void PastePanel::paste(QSize windowPx)
{
    const QImage picture = QGuiApplication::clipboard()->image();
    // A picture of one pixel is what an empty holder measures, so it counts as none.
    if (picture.isNull() || picture.size() == QSize(1, 1)) {
        m_messages.inform(QStringLiteral("The Clipboard did not contain a picture"));
        return;
    }
    m_picture = picture;
    m_picPaste->setPixmap(QPixmap::fromImage(picture));
    m_picPaste->resize(picture.size());
    const QString proposed = firstFreePictName(m_folder);
    if (!proposed.isEmpty())
        m_name->setText(proposed);
    m_preview->setPixmap(QPixmap::fromImage(onWhite(picture)));

    const double left = (windowPx.width() * Twips::PerPixel - width() * Twips::PerPixel) / 2;
    const double top = (windowPx.height() * Twips::PerPixel - height() * Twips::PerPixel) / 2;
    move(Twips::toPx(left), Twips::toPx(top));
    raise();
    show();
    m_name->setFocus();
}

void PastePanel::save()
{
    const QString name = m_name->text();
    if (name.isEmpty())
        return;
    const QString refused = refusedPictureNameMessage(name);
    if (!refused.isEmpty()) {
        m_messages.inform(refused);
        return;
    }
    const QString path = m_folder + QLatin1Char('/') + name + QLatin1String(".bmp");
    if (QFileInfo::exists(path) &&
        !m_messages.askYesNo(
            QStringLiteral("Warning - Changes not saved"),
            QStringLiteral("Warning: File already exists.\nClick Yes to Continue, Click No to Cancel")))
        return;
    const QString error = writePictureAsBmp(m_picture, path);
    if (!error.isEmpty()) {
        m_messages.inform(QStringLiteral("The picture could not be saved as %1:\n%2\nNothing was written.")
                              .arg(path, error));
        return;
    }
    hide();
    emit pictureSaved(path, onWhite(m_picture));
}
