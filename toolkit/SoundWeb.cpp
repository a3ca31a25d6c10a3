// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound in a browser: the page's own audio (Web Audio), which decodes the
// checked copy of a wave file and plays it beside the event loop, and tells
// the end when it comes; a page has no thread to wait on.
#include "toolkit/Sound.h"
#include "toolkit/SoundFiles.h"
#include "toolkit/WaveCheck.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <map>

#include <emscripten.h>

namespace {

// How long past a sound's own length its end is waited for: a context the
// browser has not let play (no click or key on the page yet, no device)
// never ends a sound.
constexpr double EndMarginSeconds = 3;

struct Pending {
    QPointer<QObject> Context;
    std::function<void(bool)> Ended;
};
std::map<int, Pending> Playing;
int LastToken = 0;

// Plays the wave file in data[0, size) through the page's audio context
// (made by the page, web/index.html, once the pupil has clicked, tapped or
// pressed a key), and tells its end, or that it could not play, by token.
EM_JS(void, playWave, (const char *data, int size, int token, double limitSeconds), {
    let told = false;
    const tell = (played) => {
        if (!told) {
            told = true;
            _word_groups_sound_ended(token, played ? 1 : 0);
        }
    };
    setTimeout(() => tell(false), limitSeconds * 1000);
    const audio = globalThis.wordGroupsAudio;
    if (!audio) {
        setTimeout(() => tell(false), 0);
        return;
    }
    const bytes = HEAPU8.slice(data, data + size);
    audio.resume().catch(() => {});
    audio.decodeAudioData(bytes.buffer).then((buffer) => {
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        source.onended = () => tell(true);
        source.start();
    }).catch(() => tell(false));
});

void tell(QObject *context, std::function<void(bool)> ended, bool played)
{
    if (context && ended)
        QMetaObject::invokeMethod(context, [ended = std::move(ended), played] { ended(played); }, Qt::QueuedConnection);
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void word_groups_sound_ended(int token, int played)
{
    const auto found = Playing.find(token);
    if (found == Playing.end())
        return;
    Pending pending = std::move(found->second);
    Playing.erase(found);
    tell(pending.Context, std::move(pending.Ended), played != 0);
}

void PlaySound(const QString &fileName, QObject *context, std::function<void(bool played)> ended)
{
    for (const QString &candidate : SoundFileCandidates(fileName)) {
        QFile file(candidate);
        if (!QFileInfo(candidate).isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        QByteArray wave;
        QBuffer copy(&wave);
        copy.open(QIODevice::WriteOnly);
        if (const std::optional<double> seconds = CopyPlayableWave(file, copy)) {
            const int token = ++LastToken;
            Playing[token] = {context, std::move(ended)};
            playWave(wave.constData(), int(wave.size()), token, *seconds + EndMarginSeconds);
            return;
        }
    }
    // Nothing playable: the end is told at once, on the event loop.
    tell(context, std::move(ended), false);
}
