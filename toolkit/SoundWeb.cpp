// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound in a browser: the page's own audio (Web Audio), which decodes the
// checked copy of a wave file and plays it; a page cannot wait for the end.
#include "toolkit/Sound.h"
#include "toolkit/SoundFiles.h"
#include "toolkit/WaveCheck.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <emscripten.h>

namespace {

// Plays the wave file in data[0, size) through the page's audio context
// (made by the page, web/index.html, and let play by the pupil's first
// click or key). The browser may refuse: no device, no gesture yet.
EM_JS(int, playWave, (const char *data, int size), {
    const audio = globalThis.wordGroupsAudio;
    if (!audio)
        return 0;
    const bytes = HEAPU8.slice(data, data + size);
    audio.resume().catch(() => {});
    audio.decodeAudioData(bytes.buffer).then((buffer) => {
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        source.start();
    }).catch(() => {});
    return 1;
});

} // namespace

bool PlaySound(const QString &fileName)
{
    for (const QString &candidate : SoundFileCandidates(fileName)) {
        QFile file(candidate);
        if (!QFileInfo(candidate).isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        QByteArray wave;
        QBuffer copy(&wave);
        copy.open(QIODevice::WriteOnly);
        if (CopyPlayableWave(file, copy))
            return playWave(wave.constData(), int(wave.size()));
    }
    return false;
}
