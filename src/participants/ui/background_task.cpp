/*
 * Runs a function on a worker thread under a modal progress dialog. The worker and the dialog
 * share an atomic percent and an atomic cancel flag through a ReadControl. A timer on the UI
 * thread copies the progress into the dialog, and the function returns only after the thread has
 * finished.
 */
#include "participants/ui/background_task.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace background_task {

void run(QWidget* parent, const QString& label,
         const std::function<void(const ReadControl&)>& work) {
    // These locals live long enough for the worker, because run waits for the thread before it
    // returns. The lambdas capture them by reference.
    std::atomic<int> percent{0};
    std::atomic<bool> cancel{false};
    const ReadControl control{&percent, &cancel};

    QProgressDialog progress(label, QStringLiteral("取消"), 0, 100, parent);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowModality(Qt::ApplicationModal);
    // With auto close and auto reset turned off, the dialog stays up at 100% until the worker's
    // finished signal ends the loop.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    progress.setValue(0);

    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&work, &control] { work(control); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    // Every 50 ms this copies the worker's percent into the dialog. It also turns a cancel on the
    // dialog into the shared flag and changes the label.
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        progress.setValue(percent.load());
        if (progress.wasCanceled()) {
            cancel = true;
            progress.setLabelText(QStringLiteral("正在取消…"));
        }
    });
    // The canceled signal sets the flag at once, without waiting for the next poll.
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [&cancel] { cancel = true; });
    poll.start(50);
    worker->start();
    loop.exec(); // a modal wait, as a dialog's: the progress dialog takes the input meanwhile
    // The finished signal has already fired, so this wait only makes sure the thread has ended
    // before the QThread object is destroyed.
    worker->wait();
}

} // namespace background_task
