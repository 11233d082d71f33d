#pragma once

#include "platform/AppCatalog.h"

#include <QString>

// The desktop a new user finds to try: up to six installed applications with their icons, in direct
// selection, made the way "Choose a Program" fills a page.

// The candidates for it, in their order: a web browser, a text editor, a calculator, a media player, a
// file manager and a game where there are, then others with icons; twice as many as it holds, so that six
// remain when some icons cannot be made.
QList<InstalledApp> sampleApplications(const QList<InstalledApp>& apps);

// Writes example.swd into the folder, with the applications' icons as pictures beside it. Returns why it
// was not written, or "" when it was. Fewer than two applications whose icon could be made write nothing.
QString writeSampleDesktop(const QString& folder, const QList<InstalledApp>& apps);
