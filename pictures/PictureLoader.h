#pragma once

#include "pictures/TilePictures.h"

#include <QList>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

// Decodes a set of pictures off the window's thread, on as many threads as the machine has cores (two at
// least, so one large picture never holds up all the others). Each picture is handed over as it is done: the
// run's to its tile, the editor's to its preview. Deleting the loader cancels what is still decoding.
class PictureLoader : public QObject {
    Q_OBJECT
public:
    // Makes picture `index`; gives up soon once `cancelled` is set.
    using Job = std::function<TilePicture(int index, const std::atomic<bool>& cancelled)>;

    PictureLoader(int count, Job job, QObject* parent = nullptr);
    ~PictureLoader() override;

    static int threadCount();

    // Each picture comes through pictureReady, on this object's thread, as it is done; then finished().
    void start();
    bool isFinished() const { return m_delivered == m_count; }

signals:
    void pictureReady(int index, const TilePicture& picture);
    void finished();

private:
    void deliver(int index, const TilePicture& picture);

    int m_count;
    Job m_job;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    int m_delivered = 0;
    QThreadPool m_pool; // last: waited for first, while the job can still be run
};
