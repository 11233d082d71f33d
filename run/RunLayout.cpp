#include "run/RunLayout.h"

#include "document/AppState.h"

#include <algorithm>
#include <cmath>

namespace {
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
    QString line = QStringLiteral("Desktop Filename = ") + state.desktopFileName;
    switch (state.scanType) {
    case 1:
        line += QStringLiteral("    Scan Type = Step Scanning with 2 switches.  ") +
                QStringLiteral("  The ") + state.keyCodeTable.caption(state.scanKeyIndex) +
                QStringLiteral(" scans and any other key will launch the program");
        break;
    case 2:
        line += QStringLiteral("    Scan Type = Timed Scanning.  ") + QStringLiteral("  Scanning Rate = ") +
                QString::number(state.scanRateSeconds) +
                QStringLiteral(" seconds.   Pressing any key will launch the program");
        break;
    case 3:
        line += QStringLiteral("    Scan Type = Step Scanning with 1 switch.  ") +
                QStringLiteral(" Pressing any key will scan.  ") + QStringLiteral("  Waiting ") +
                QString::number(state.stepDelaySeconds) + QStringLiteral(" seconds will run the program.");
        break;
    case 4:
        line += QStringLiteral("    Program launched by clicking the mouse ") +
                QStringLiteral("or pressing a touch screen directly on the program.  ");
        break;
    default: break;
    }
    return line;
}
