/*
 * Looks a scan colour up by its number; on false, `out` is left untouched.
 */
#include "document/ScanSettings.h"

bool highlightColor(qint16 scanColor, Rgb* out)
{
    static const Rgb colors[] = {{89, 89, 171}, {255, 0, 0}, {255, 0, 255}, {0, 200, 0}};
    if (scanColor < 0 || scanColor > 3)
        return false;
    *out = colors[scanColor];
    return true;
}
