#pragma once

#include <QFile>
#include <QString>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe nobody writes to. Should the code under test open it and wait for a writer, one comes and goes
// at once, so the test fails instead of waiting for ever.
class Fifo {
public:
    explicit Fifo(const QString& path) : m_path(QFile::encodeName(path))
    {
        made = mkfifo(m_path.constData(), 0600) == 0;
        m_writer = std::thread([this] {
            while (!m_done) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    return;
                }
                QThread::msleep(100);
            }
        });
    }
    ~Fifo()
    {
        m_done = true;
        m_writer.join();
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made = false;

private:
    QByteArray m_path;
    std::atomic<bool> m_done = false;
    std::thread m_writer;
};
