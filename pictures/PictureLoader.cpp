#include "pictures/PictureLoader.h"

#include <QThread>

#include <vector>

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

QList<TilePicture> PictureLoader::loadAll()
{
    std::vector<TilePicture> pictures(static_cast<size_t>(m_count));
    // The waiting thread decodes too, as one of the machine's cores, instead of idling beside the pool.
    std::atomic<int> next{0};
    const auto work = [this, &pictures, &next] {
        for (int i = next++; i < m_count; i = next++)
            pictures[size_t(i)] = m_job(i, *m_cancelled);
    };
    for (int t = 1; t < std::min(threadCount(), m_count); ++t)
        m_pool.start(work);
    work();
    m_pool.waitForDone();
    m_delivered = m_count;
    return QList<TilePicture>(pictures.begin(), pictures.end());
}

void PictureLoader::deliver(int index, const TilePicture& picture)
{
    ++m_delivered;
    emit pictureReady(index, picture);
    if (isFinished())
        emit finished();
}
