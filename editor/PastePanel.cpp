#include "editor/PastePanel.h"

#include "host/Twips.h"
#include "editor/PictureFiles.h"
#include "platform/MessageBoxes.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QThread>

#include <memory>

namespace {
QString noPicture()
{
    return PastePanel::tr("The Clipboard did not contain a picture");
}

// The preview box, at up to twice its size for screens of more pixels.
const QSize PreviewPx = Twips::rect(0, 0, 2430 * 2, 1530 * 2).size();

QString tooLarge(QSize size)
{
    //: %1 and %2 are the picture's width and height in pixels.
    return PastePanel::tr("The picture on the Clipboard is too large to paste: it is %1 × %2 pixels, and a "
                          "pasted picture can have at most 8000 × 8000 (64 million pixels).\n"
                          "Copy a smaller picture.")
        .arg(size.width())
        .arg(size.height());
}

bool isTooLarge(QSize size)
{
    return qint64(size.width()) * size.height() > PastePanel::MaxPixels;
}

QImage previewOf(const QImage& picture)
{
    return onWhite(picture.size().boundedTo(PreviewPx) == picture.size()
                       ? picture
                       : picture.scaled(PreviewPx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The clipboard's picture as the bytes of a picture file, in the format Qt reads best; empty when it has none
// (a picture of this program's own is held as an image already).
QString encodedFormat(const QMimeData& mime)
{
    const QStringList formats = mime.formats();
    for (const char* preferred : {"image/png", "image/bmp", "image/x-bmp", "image/jpeg", "image/gif"})
        if (formats.contains(QLatin1String(preferred)))
            return QLatin1String(preferred);
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& format : formats)
        if (format.startsWith(QLatin1String("image/")) && readable.contains(format.toLatin1()))
            return format;
    return {};
}

struct Decoded {
    QImage picture;
    QImage preview;
    QString problem;
};

Decoded decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {{}, {}, noPicture()};
    // Told before anything is made of it.
    if (isTooLarge(size))
        return {{}, {}, tooLarge(size)};
    Decoded d;
    if (!reader.read(&d.picture)) {
        //: %1 is the reason the picture reader gives.
        d.problem =
            PastePanel::tr("The picture on the Clipboard could not be read (%1).").arg(reader.errorString());
        return d;
    }
    d.preview = previewOf(d.picture);
    return d;
}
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
    : QGroupBox(tr("Save a Pasted Graphic"), parent), m_messages(messages), m_folder(std::move(folder))
{
    setObjectName(QStringLiteral("FrameSavePaste"));
    setGeometry(Twips::rect(0, 0, 3855, 5280));
    setAutoFillBackground(true);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 192));
    blue.setColor(QPalette::WindowText, Qt::white);
    setPalette(blue);

    addLabel(this, "LabelSaveGraphic",
             tr("Enter a meaningful name for your pasted graphic without an extension or you can just "
                "use the automatically generated name.  The extenstion .bmp will be added "
                "automatically."),
             Twips::rect(765, 405, 2475, 1260));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("TextSaveGraphic"));
    m_name->setAccessibleName(tr("Name of the pasted graphic"));
    m_name->setGeometry(Twips::rect(780, 1815, 2475, 360));
    m_name->setPalette(QPalette());
    addLabel(this, "Label16", tr("Graphic to be Saved"), Twips::rect(840, 2160, 2415, 255));
    m_preview = addLabel(this, "ImPaste", QString(), Twips::rect(780, 2520, 2430, 1530));
    m_preview->setAccessibleName(tr("Graphic to be Saved"));
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setScaledContents(true);
    m_save = addButton(this, "CmdSaveFilePaste", tr("Save"), Twips::rect(480, 4440, 1290, 480));
    m_cancel = addButton(this, "CmdcancelFileSave", tr("Cancel"), Twips::rect(2040, 4440, 1290, 480));
    m_picPaste = addLabel(this, "PicPaste", QString(), Twips::rect(3195, 225, 15, 15));
    m_picPaste->hide();

    connect(m_save, &QPushButton::clicked, this, &PastePanel::save);
    connect(m_cancel, &QPushButton::clicked, this, &PastePanel::cancel);
    hide();
}

PastePanel::~PastePanel()
{
    // A decode under way goes on by itself and its thread deletes itself when done; nobody waits for it.
    if (m_reader)
        QGuiApplication::restoreOverrideCursor();
}

void PastePanel::allowPastedPictureSizes()
{
    // 8 bytes a pixel (16 bits a channel), in megabytes; a damaged file can still claim no more.
    constexpr int Megabytes = int(MaxPixels * 8 / (1024 * 1024)) + 1;
    if (QImageReader::allocationLimit() < Megabytes)
        QImageReader::setAllocationLimit(Megabytes);
}

void PastePanel::paste(QSize windowPx)
{
    if (m_reader)
        return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString format = mime ? encodedFormat(*mime) : QString();
    if (format.isEmpty()) {
        const QImage picture = mime && mime->hasImage() ? qvariant_cast<QImage>(mime->imageData()) : QImage();
        take(picture, QImage(), windowPx);
        return;
    }
    // A large picture takes seconds to decode: the window goes on painting meanwhile.
    auto decoded = std::make_shared<Decoded>();
    m_reader = QThread::create([bytes = mime->data(format), decoded] { *decoded = decode(bytes); });
    // The thread outlives the panel if the panel goes first.
    connect(m_reader, &QThread::finished, m_reader, &QObject::deleteLater);
    connect(m_reader, &QThread::finished, this, [this, decoded, windowPx] {
        m_reader = nullptr;
        QGuiApplication::restoreOverrideCursor();
        if (!decoded->problem.isEmpty())
            m_messages.inform(decoded->problem);
        else
            take(decoded->picture, decoded->preview, windowPx);
    });
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_reader->start();
}

void PastePanel::take(const QImage& picture, const QImage& preview, QSize windowPx)
{
    // A picture of one pixel is what an empty holder measures, so it counts as none.
    if (picture.isNull() || picture.size() == QSize(1, 1)) {
        m_messages.inform(noPicture());
        return;
    }
    if (isTooLarge(picture.size())) {
        m_messages.inform(tooLarge(picture.size()));
        return;
    }
    m_picture = picture;
    m_picPaste->resize(picture.size());
    const QString proposed = firstFreePictName(m_folder);
    if (!proposed.isEmpty())
        m_name->setText(proposed);
    m_preview->setPixmap(QPixmap::fromImage(preview.isNull() ? previewOf(picture) : preview));

    const double left = (windowPx.width() * Twips::PerPixel - width() * Twips::PerPixel) / 2;
    const double top = (windowPx.height() * Twips::PerPixel - height() * Twips::PerPixel) / 2;
    move(Twips::toPx(left), Twips::toPx(top));
    raise();
    show();
    m_name->setFocus();
    m_name->selectAll(); // a name typed at once replaces the proposed one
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
            //: The title of the question whether to replace a picture file of the same name.
            tr("Warning - Changes not saved"),
            tr("Warning: File already exists.\nClick Yes to Continue, Click No to Cancel")))
        return;
    const QString error = writePictureAsBmp(m_picture, path);
    if (!error.isEmpty()) {
        //: %1 is the picture file's path, %2 the reason.
        m_messages.inform(
            tr("The picture could not be saved as %1:\n%2\nNothing was written.").arg(path, error));
        return;
    }
    hide();
    emit pictureSaved(path, onWhite(m_picture));
}
