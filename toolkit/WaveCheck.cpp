// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The check a sound file passes before it is played, on every platform: only
// a copy of a plausible wave file, in whole frames, reaches the player.
#include "toolkit/WaveCheck.h"

#include <QIODevice>
#include <QLibrary>

#include <sndfile.h>

#include <vector>

namespace {

// libsndfile is loaded at the first sound rather than at start-up, like the
// player: the program plays one sound, at the end of the chain.
// libsndfile's calls, or null when it cannot be loaded.
struct WaveLibrary {
    decltype(&::sf_open_virtual) sf_open_virtual = nullptr;
    decltype(&::sf_command) sf_command = nullptr;
    decltype(&::sf_readf_float) sf_readf_float = nullptr;
    decltype(&::sf_writef_float) sf_writef_float = nullptr;
    decltype(&::sf_error) sf_error = nullptr;
    decltype(&::sf_close) sf_close = nullptr;
};

const WaveLibrary *sndfile()
{
#ifdef WORD_GROUPS_SNDFILE_LINKED
    // The browser's build has libsndfile inside the program: nothing to load.
    static const WaveLibrary linked{&::sf_open_virtual, &::sf_command, &::sf_readf_float, &::sf_writef_float,
                                    &::sf_error, &::sf_close};
    return &linked;
#else
    static const WaveLibrary *loaded = []() -> const WaveLibrary * {
        static WaveLibrary lib;
        // libsndfile.so.1 on Linux, sndfile.dll beside the program on Windows.
        static QLibrary sndfile(QStringLiteral("sndfile"), 1);
        sndfile.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!sndfile.load())
            return nullptr;
#define WORD_GROUPS_LOAD(name) lib.name = reinterpret_cast<decltype(lib.name)>(sndfile.resolve(#name))
        WORD_GROUPS_LOAD(sf_open_virtual);
        WORD_GROUPS_LOAD(sf_command);
        WORD_GROUPS_LOAD(sf_readf_float);
        WORD_GROUPS_LOAD(sf_writef_float);
        WORD_GROUPS_LOAD(sf_error);
        WORD_GROUPS_LOAD(sf_close);
#undef WORD_GROUPS_LOAD
        const bool complete = lib.sf_open_virtual && lib.sf_command && lib.sf_readf_float && lib.sf_writef_float
            && lib.sf_error && lib.sf_close;
        return complete ? &lib : nullptr;
    }();
    return loaded;
#endif
}

// libsndfile reads and writes through a QIODevice. Nothing is sought
// outside the device: a wave file's sizes can point anywhere.
sf_count_t deviceLength(void *device)
{
    return static_cast<QIODevice *>(device)->size();
}

sf_count_t deviceSeek(sf_count_t offset, int whence, void *data)
{
    auto *device = static_cast<QIODevice *>(data);
    const qint64 base = whence == SEEK_CUR ? device->pos() : whence == SEEK_END ? device->size() : 0;
    if (offset < -base || offset > device->size() - base)
        return -1;
    return device->seek(base + offset) ? device->pos() : -1;
}

sf_count_t deviceRead(void *bytes, sf_count_t count, void *device)
{
    return qMax<qint64>(0, static_cast<QIODevice *>(device)->read(static_cast<char *>(bytes), count));
}

sf_count_t deviceWrite(const void *bytes, sf_count_t count, void *device)
{
    return qMax<qint64>(0, static_cast<QIODevice *>(device)->write(static_cast<const char *>(bytes), count));
}

sf_count_t deviceTell(void *device)
{
    return static_cast<QIODevice *>(device)->pos();
}

// A format a sound could have: a wave file of 8,000 to 192,000 frames a
// second, at most 8 channels, PCM or float samples. Anything else (a 1 Hz
// header would hold the program for hours) is taken for a broken file.
bool plausible(const SF_INFO &info)
{
    const int container = info.format & SF_FORMAT_TYPEMASK;
    const int samples = info.format & SF_FORMAT_SUBMASK;
    const bool pcmOrFloat = samples == SF_FORMAT_PCM_U8 || samples == SF_FORMAT_PCM_S8 || samples == SF_FORMAT_PCM_16
        || samples == SF_FORMAT_PCM_24 || samples == SF_FORMAT_PCM_32 || samples == SF_FORMAT_FLOAT
        || samples == SF_FORMAT_DOUBLE;
    return (container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX) && pcmOrFloat && info.samplerate >= 8000
        && info.samplerate <= 192000 && info.channels >= 1 && info.channels <= 8;
}

} // namespace

std::optional<double> CopyPlayableWave(QIODevice &in, QIODevice &out)
{
    // Only a wave file reaches libsndfile's readers.
    const QByteArray head = in.peek(12);
    const WaveLibrary *lib = sndfile();
    if (!lib || !head.startsWith("RIFF") || head.mid(8) != "WAVE")
        return {};
    SF_VIRTUAL_IO io{deviceLength, deviceSeek, deviceRead, deviceWrite, deviceTell};
    SF_INFO info{};
    SNDFILE *reader = lib->sf_open_virtual(&io, SFM_READ, &info, &in);
    if (!reader)
        return {};
    std::optional<double> seconds;
    SF_INFO copyInfo{};
    copyInfo.samplerate = info.samplerate;
    copyInfo.channels = info.channels;
    // More than two channels need their speakers named, or the sound library
    // refuses some counts; they get the first ones of the wave format's order.
    copyInfo.format = (info.channels > 2 ? SF_FORMAT_WAVEX : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    int speakers[] = {SF_CHANNEL_MAP_LEFT,
                      SF_CHANNEL_MAP_RIGHT,
                      SF_CHANNEL_MAP_CENTER,
                      SF_CHANNEL_MAP_LFE,
                      SF_CHANNEL_MAP_REAR_LEFT,
                      SF_CHANNEL_MAP_REAR_RIGHT,
                      SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER,
                      SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER};
    SNDFILE *writer = plausible(info) ? lib->sf_open_virtual(&io, SFM_WRITE, &copyInfo, &out) : nullptr;
    if (writer && info.channels > 2
        && !lib->sf_command(writer, SFC_SET_CHANNEL_MAP_INFO, speakers, int(info.channels * sizeof(int)))) {
        lib->sf_close(writer);
        writer = nullptr;
    }
    if (writer) {
        // Samples beyond full scale (float ones can be) are clipped, not wrapped.
        lib->sf_command(writer, SFC_SET_CLIPPING, nullptr, SF_TRUE);
        // Whole frames only: a partial frame at the end of the data is never read.
        const sf_count_t chunk = 4096;
        std::vector<float> samples(chunk * info.channels);
        sf_count_t frames = 0, read = 0;
        bool written = true;
        while (written && (read = lib->sf_readf_float(reader, samples.data(), chunk)) > 0) {
            written = lib->sf_writef_float(writer, samples.data(), read) == read;
            frames += read;
        }
        // Closing the copy writes its header's sizes.
        written = lib->sf_close(writer) == 0 && written;
        if (written && frames > 0 && lib->sf_error(reader) == SF_ERR_NO_ERROR)
            seconds = double(frames) / info.samplerate;
    }
    lib->sf_close(reader);
    return seconds;
}
