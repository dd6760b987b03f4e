#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Atomic file replacements and deletions carried out in the order given, on one background
// thread, so the caller never waits for the disk. A write queued right behind a still waiting
// write of the same file takes its place: only the newest version of a file matters.
class BackgroundWriter {
  public:
    BackgroundWriter();
    // Finishes every queued job first.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Replaces the file with bytes (files::writeFileBytes).
    void write(const QString& path, QByteArray bytes);
    // Deletes the file; a missing file is no failure.
    void remove(const QString& path);
    // Blocks until every job queued so far is done.
    void waitUntilDone();

    // The most recent failure (file name and reason); empty while the jobs succeed.
    QString lastError() const;

  private:
    struct Job {
        QString path;
        QByteArray bytes;
        bool remove = false;
    };
    void enqueue(Job job);
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Job> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    QString m_lastError;
    std::thread m_thread;
};
