#include "run/RunLayout.h"

#include "document/AppState.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RunLayout)
};

// Divisions are done in floating point and rounded half to even.
qint32 roundTwips(double v)
{
    return qint32(std::nearbyint(v));
}
} // namespace

RunGeometry runScreenGeometry(qint32 screenWidth, qint32 screenHeight, int lastEntryIndex)
{
    const double w = screenWidth;
    const double h = screenHeight;
    RunGeometry g;
    g.columns = (lastEntryIndex + 6) % 5;
    if (g.columns == 0)
        g.columns = 5;
    if (lastEntryIndex <= 4) {
        g.rows = 1;
        g.tileHeight = roundTwips(h / 2 - 1000);
        g.tileWidth = roundTwips(w / g.columns - 500);
        g.rowTop[1] = roundTwips((h - g.tileHeight) / 2);
    } else {
        g.rows = lastEntryIndex <= 9 ? 2 : lastEntryIndex <= 14 ? 3 : 4;
        g.tileHeight = roundTwips(h / g.rows - 1000);
        g.tileWidth = roundTwips(w / TilesPerRow - 500);
        g.rowTop[1] = 50;
        g.rowTop[2] = roundTwips(h / g.rows - 250);
        if (g.rows >= 3)
            g.rowTop[3] = 2 * g.rowTop[2] - 250;
        if (g.rows >= 4)
            g.rowTop[4] = 3 * g.rowTop[2] - 250;
    }
    int k = 0;
    int row = 1;
    for (int i = 0; i <= lastEntryIndex; ++i) {
        if (++k > TilesPerRow) {
            k = 1;
            ++row;
        }
        g.tileOrigins << QPoint(k * (g.tileWidth + 500) - g.tileWidth - 250, g.rowTop[std::min(row, 4)]);
    }
    return g;
}

QRectF pictureRectInTile(QSizeF picture, qint32 tileWidth, qint32 tileHeight, qint32 captionBand, bool fill)
{
    if (!fill) {
        const QSizeF shown = fitPictureInTile(picture, tileWidth, tileHeight);
        return QRectF(QPointF((tileWidth - shown.width()) / 2, (tileHeight - shown.height()) / 2), shown);
    }
    const QRectF box(250, captionBand + 250, std::max(0, tileWidth - 500),
                     std::max(0, tileHeight - captionBand - 500));
    if (picture.isEmpty() || box.isEmpty())
        return QRectF(box.center(), QSizeF(0, 0));
    const double ratio = std::min(box.width() / picture.width(), box.height() / picture.height());
    const QSizeF shown = picture * ratio;
    return QRectF(box.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
}

QString informationLine(const AppState& state)
{
    const QString& name = state.desktopFileName;
    // The spaces set the line's parts apart on screen; a translation keeps them as they are.
    switch (state.scanType) {
    case 1:
        //: The information line under the tiles: %1 is the name of the desktop file, %2 the scan key.
        return Texts::tr("Desktop Filename = %1    Scan Type = Step Scanning with 2 switches.    "
                         "The %2 scans and any other key will launch the program")
            .arg(name, state.keyCodeTable.caption(state.scanKeyIndex));
    case 2:
        //: The information line under the tiles: %1 is the name of the desktop file, %2 whole seconds.
        return Texts::tr("Desktop Filename = %1    Scan Type = Timed Scanning.    "
                         "Scanning Rate = %2 seconds.   Pressing any key will launch the program")
            .arg(name, QString::number(state.scanRateSeconds));
    case 3:
        //: The information line under the tiles: %1 is the name of the desktop file, %2 whole seconds.
        return Texts::tr("Desktop Filename = %1    Scan Type = Step Scanning with 1 switch.   "
                         "Pressing any key will scan.    Waiting %2 seconds will run the program.")
            .arg(name, QString::number(state.stepDelaySeconds));
    case 4:
        //: The information line under the tiles: %1 is the name of the desktop file.
        return Texts::tr("Desktop Filename = %1    Program launched by clicking the mouse "
                         "or pressing a touch screen directly on the program.  ")
            .arg(name);
    default:
        //: The information line under the tiles: %1 is the name of the desktop file.
        return Texts::tr("Desktop Filename = %1").arg(name);
    }
}
