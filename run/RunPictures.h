#pragma once

#include "pictures/TilePictureLoader.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

struct AppState;
class MessageBoxes;
class RunScreen;

// The pictures of the run on show: decoded behind the screen, which stands at once with the checkerboard in every
// tile; each picture takes its tile as it is done. The messages about the ones that could not be read are asked
// for in entry order, after the reader's, as they always were.
class RunPictures : public QObject {
    Q_OBJECT
public:
    RunPictures(RunScreen& screen, AppState& state, MessageBoxes& messages);
    ~RunPictures() override;

    // How the next run decodes its pictures (the benchmark compares ways; tests slow one down).
    void setDecoder(TilePictureLoader::Decoder decoder) { m_decoder = std::move(decoder); }
    // Starts decoding the pictures of the state's desktop for tiles of this size.
    void start(qint32 tileWidth, qint32 tileHeight, const QString& checkersPath, qreal devicePixelRatio);
    // The run is left: pictures still being decoded are not wanted any more.
    void stop();
    // Every picture of the run is in its tile and every message about them has been asked for.
    bool isDone() const;

private:
    void arrived(int index, const TilePicture& picture);
    void tellProblems();

    RunScreen& m_screen;
    AppState& m_state;
    MessageBoxes& m_messages;
    TilePictureLoader::Decoder m_decoder = TilePictureLoader::standardDecoder();
    QString m_checkersPath;
    QStringList m_paths;
    QList<TilePicture> m_arrived;
    QList<bool> m_hasArrived;
    int m_nextMessage = 0;
    bool m_checkersUnusable = false;
    std::unique_ptr<TilePictureLoader> m_loader; // last: goes first, before the screen it feeds
};
