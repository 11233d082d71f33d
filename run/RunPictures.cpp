/*
 * Puts pictures on the screen in whatever order the loader delivers them, but holds each problem
 * back until all earlier entries have arrived. A start drops the previous run, copies the paths
 * from the state and hands them to a new loader, whose two signals both end in tellProblems(). The
 * lists share the entry index, so they are filled and emptied together.
 */
#include "run/RunPictures.h"

#include "document/AppState.h"
#include "platform/MessageBoxes.h"
#include "run/RunScreen.h"

#include <QCoreApplication>

RunPictures::RunPictures(RunScreen& screen, AppState& state, MessageBoxes& messages)
    : m_screen(screen), m_state(state), m_messages(messages)
{
}

RunPictures::~RunPictures() = default;

void RunPictures::start(qint32 tileWidth, qint32 tileHeight, const QString& checkersPath, qreal dpr)
{
    stop();
    m_checkersPath = checkersPath;
    for (int i = 0; i <= m_state.lastEntryIndex; ++i)
        m_paths << m_state.runEntries[size_t(i)].graphicFile;
    // Sized in full now because arrived() writes by index, and pictures need not come in entry
    // order.
    m_arrived = QList<TilePicture>(m_paths.size());
    m_hasArrived = QList<bool>(m_paths.size(), false);
    m_loader = std::make_unique<TilePictureLoader>(m_paths, tileWidth, tileHeight, checkersPath, dpr, m_decoder);
    connect(m_loader.get(), &TilePictureLoader::pictureReady, this, &RunPictures::arrived);
    connect(m_loader.get(), &TilePictureLoader::finished, this, [this](bool checkersUnusable) {
        m_checkersUnusable = checkersUnusable;
        tellProblems();
    });
    // Started only once both connections exist, so no signal is missed.
    m_loader->start();
}

void RunPictures::stop()
{
    // The loader goes before the lists, so that no picture of the old run lands in those of the
    // next.
    m_loader.reset();
    m_paths.clear();
    m_arrived.clear();
    m_hasArrived.clear();
    m_nextMessage = 0;
    m_checkersUnusable = false;
}

bool RunPictures::isDone() const
{
    return !m_loader || (m_loader->isFinished() && m_nextMessage == m_paths.size());
}

void RunPictures::arrived(int index, const TilePicture& picture)
{
    if (index < 0 || index >= m_paths.size())
        return;
    m_screen.showTilePicture(index, picture);
    m_arrived[index] = picture;
    m_hasArrived[index] = true;
    tellProblems();
}

// Over the run a box waits its turn without holding up the pictures still to come.
void RunPictures::tellProblems()
{
    // Stops at the first gap: if 2 and then 0 arrive, only 0 is dealt with; when 1 comes, 1 and 2
    // follow in one pass.
    while (m_nextMessage < m_paths.size() && m_hasArrived[m_nextMessage]) {
        // Advanced before inform(), so a call that re-enters here meanwhile goes on with the next
        // entry instead of repeating this one.
        const int i = m_nextMessage++;
        const QString problem = m_arrived[i].problem;
        m_arrived[i] = {}; // the tile holds the picture now
        if (problem.isEmpty())
            continue;
        m_state.entryProblem = 1;
        //: %1 is the path of the picture, %2 the name of the entry, %3 why the picture could not be read.
        m_messages.inform(QCoreApplication::translate("RunMode",
                                                      "The Graphic File %1 could not be read for entry %2 (%3)\n"
                                                      " The graphic will be substituted with a checkerboard")
                              .arg(m_paths.at(i), m_state.runEntries[size_t(i)].programName, problem));
    }
    if (m_nextMessage == m_paths.size() && m_checkersUnusable) {
        m_checkersUnusable = false;
        //: %1 is the path of the picture.
        m_messages.inform(QCoreApplication::translate("RunMode",
                                                      "The checkerboard picture %1 is missing or damaged; Tilemate "
                                                      "draws its own instead.")
                              .arg(m_checkersPath));
    }
}
