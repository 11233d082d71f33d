#include "pictures/PictureLoader.h"

#include <QPointer>
#include <QThread>

PictureLoader::PictureLoader(int count, Job job, QObject* parent)
    : QObject(parent), m_count(count), m_job(std::move(job)), m_cancelled(std::make_shared<std::atomic<bool>>(false))
{
    m_pool.setMaxThreadCount(threadCount());
}

PictureLoader::~PictureLoader()
{
    // A decode in progress reads no further once cancelled, so this wait is short.
    *m_cancelled = true;
    m_pool.clear();
    m_pool.waitForDone();
}

int PictureLoader::threadCount()
{
    return std::max(2, QThread::idealThreadCount());
}

void PictureLoader::start()
{
    for (int i = 0; i < m_count; ++i) {
        m_pool.start([this, i, cancelled = m_cancelled] {
            if (*cancelled)
                return;
            TilePicture picture = m_job(i, *cancelled);
            if (*cancelled)
                return;
            QMetaObject::invokeMethod(
                this, [this, i, picture = std::move(picture)] { deliver(i, picture); }, Qt::QueuedConnection);
        });
    }
    if (m_count == 0)
        QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
}

void PictureLoader::deliver(int index, const TilePicture& picture)
{
    const bool last = ++m_delivered == m_count;
    // Whoever takes the picture may delete this loader (a run that follows a link, say).
    const QPointer<PictureLoader> alive(this);
    emit pictureReady(index, picture);
    if (last && alive)
        emit finished();
}
