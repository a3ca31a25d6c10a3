// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a sound beside the event loop: the platform's player runs on a
// thread of its own, which reports the end to the caller's event loop.
#include "toolkit/Sound.h"

#include <QObject>

#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Where the playing thread reports the end: an object of the caller's
// thread, which the thread posts to only while it exists. Its destruction
// and the thread's post take the same lock, so a post never meets an
// object half destroyed, and Qt drops what was posted to it once it is gone.
struct Report {
    std::mutex Lock;
    QObject *Receiver = nullptr;
};

class EndReceiver : public QObject {
public:
    EndReceiver(QObject *context, std::shared_ptr<Report> report)
        : QObject(context)
        , Shared(std::move(report))
    {
        Shared->Receiver = this;
    }
    ~EndReceiver() override
    {
        std::lock_guard guard(Shared->Lock);
        Shared->Receiver = nullptr;
    }

private:
    std::shared_ptr<Report> Shared;
};

} // namespace

void PlaySound(const QString &fileName, QObject *context, std::function<void(bool played)> ended)
{
    auto report = std::make_shared<Report>();
    auto *receiver = new EndReceiver(context, report);
    std::thread([fileName, report, receiver, ended = std::move(ended)]() mutable {
        const bool played = PlaySoundToEnd(fileName);
        std::lock_guard guard(report->Lock);
        if (report->Receiver)
            QMetaObject::invokeMethod(
                receiver,
                [receiver, played, ended = std::move(ended)] {
                    receiver->deleteLater();
                    if (ended)
                        ended(played);
                },
                Qt::QueuedConnection);
    }).detach();
}
