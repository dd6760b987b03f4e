/*
 * One thread takes jobs from the front of a mutex-guarded queue and runs each with the lock
 * released. It signals m_done when the queue runs dry. waitUntilDone and the destructor rely on
 * m_busy and m_stopping, which change only under the mutex.
 */
#include "platform/background_writer.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>

BackgroundWriter::BackgroundWriter() : m_thread([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void BackgroundWriter::write(const QString& path, QByteArray bytes) {
    enqueue({path, std::move(bytes), false});
}

void BackgroundWriter::remove(const QString& path) {
    enqueue({path, {}, true});
}

void BackgroundWriter::enqueue(Job job) {
    {
        std::lock_guard lock(m_mutex);
        // Only the newest queued job can be replaced, and only a write by a write of the same
        // path; a removal between two writes keeps all three in order.
        if (!job.remove && !m_queue.empty() && !m_queue.back().remove &&
            m_queue.back().path == job.path)
            m_queue.back() = std::move(job);
        else
            m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void BackgroundWriter::waitUntilDone() {
    std::unique_lock lock(m_mutex);
    // m_busy covers the job already taken off the queue, so an empty queue alone does not end the
    // wait.
    m_done.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

QString BackgroundWriter::lastError() const {
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

void BackgroundWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // After a stop the queue is still drained before the thread returns.
        if (m_queue.empty())
            return; // stopping, and nothing is left to do
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();

        QString error;
        bool ok = true;
        if (job.remove) {
            QFile file(job.path);
            if (file.exists() && !file.remove()) {
                ok = false;
                error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(job.path),
                                                     file.errorString());
            }
        } else {
            ok = files::writeFileBytes(job.path, job.bytes, &error);
        }

        lock.lock();
        m_busy = false;
        // Each finished job overwrites m_lastError, so one success after a failure clears it.
        m_lastError = ok ? QString() : error;
        if (m_queue.empty())
            m_done.notify_all();
    }
}
