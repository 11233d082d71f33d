#include "platform/ProgramFolder.h"

#include <QCoreApplication>

ProgramFolder ProgramFolder::ofApplication()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}
