// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Sound.h"
#include "toolkit/SoundFiles.h"
#include "toolkit/WaveCheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace {

using namespace std::chrono_literals;

void quietAlsa(const char *, int, const char *, int, const char *, ...) {}

// ALSA, for the sound card itself, loaded only where the sound server has
// failed; held by the plays that use it and let go, its parsed settings too,
// after the last (0.6 MiB that would stay for the rest of the run).
class Alsa {
public:
    Alsa()
    {
        std::lock_guard guard(Lock);
        if (Users++ == 0 && (Library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)))
            // Without a card ALSA would print its complaints on the terminal.
            if (auto set = reinterpret_cast<decltype(&::snd_lib_error_set_handler)>(
                    dlsym(Library, "snd_lib_error_set_handler")))
                set(quietAlsa);
    }
    ~Alsa()
    {
        std::lock_guard guard(Lock);
        if (--Users > 0 || !Library)
            return;
        if (auto release = reinterpret_cast<decltype(&::snd_config_update_free_global)>(
                dlsym(Library, "snd_config_update_free_global")))
            release();
        dlclose(Library);
        Library = nullptr;
    }
    Alsa(const Alsa &) = delete;
    Alsa &operator=(const Alsa &) = delete;

private:
    static inline std::mutex Lock;
    static inline int Users = 0;
    static inline void *Library = nullptr;
};

// libcanberra is loaded at the first sound rather than at start-up: the
// program plays one sound, at the end of the chain, and loading it with the
// program (more than a dozen libraries with those it and its PulseAudio
// driver need) would cost every start a millisecond or more. It stays once
// loaded: unloaded, it would leave the descriptor of its sound cache open
// each time, and its PulseAudio libraries stay loaded whatever is done.
struct SoundLibraries {
    decltype(&::ca_context_create) ca_context_create = nullptr;
    decltype(&::ca_context_change_props) ca_context_change_props = nullptr;
    decltype(&::ca_context_set_driver) ca_context_set_driver = nullptr;
    decltype(&::ca_context_open) ca_context_open = nullptr;
    decltype(&::ca_context_play_full) ca_context_play_full = nullptr;
    decltype(&::ca_context_cancel) ca_context_cancel = nullptr;
    decltype(&::ca_context_destroy) ca_context_destroy = nullptr;
    decltype(&::ca_proplist_create) ca_proplist_create = nullptr;
    decltype(&::ca_proplist_sets) ca_proplist_sets = nullptr;
    decltype(&::ca_proplist_destroy) ca_proplist_destroy = nullptr;
};

// The libraries' calls, or null when libcanberra cannot be loaded.
const SoundLibraries *sound()
{
    static const SoundLibraries *loaded = []() -> const SoundLibraries * {
        static SoundLibraries lib;
        void *canberra = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!canberra)
            return nullptr;
#define WORD_GROUPS_LOAD(library, name) lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(library, #name))
        WORD_GROUPS_LOAD(canberra, ca_context_create);
        WORD_GROUPS_LOAD(canberra, ca_context_change_props);
        WORD_GROUPS_LOAD(canberra, ca_context_set_driver);
        WORD_GROUPS_LOAD(canberra, ca_context_open);
        WORD_GROUPS_LOAD(canberra, ca_context_play_full);
        WORD_GROUPS_LOAD(canberra, ca_context_cancel);
        WORD_GROUPS_LOAD(canberra, ca_context_destroy);
        WORD_GROUPS_LOAD(canberra, ca_proplist_create);
        WORD_GROUPS_LOAD(canberra, ca_proplist_sets);
        WORD_GROUPS_LOAD(canberra, ca_proplist_destroy);
#undef WORD_GROUPS_LOAD
        const bool complete = lib.ca_context_create && lib.ca_context_change_props && lib.ca_context_set_driver
            && lib.ca_context_open && lib.ca_context_play_full && lib.ca_context_cancel && lib.ca_context_destroy
            && lib.ca_proplist_create && lib.ca_proplist_sets && lib.ca_proplist_destroy;
        return complete ? &lib : nullptr;
    }();
    return loaded;
}

// The desktop's default event sounds, in the order they stand in for a file.
const char *const DefaultSounds[] = {"dialog-information", "bell"};

// How long past a sound's own length the end of its play is waited for,
// should the sound server stop playing it; the theme's event sounds are a
// few seconds at most, and their length is not known beforehand.
constexpr auto EndMargin = 3s;
constexpr auto EventSoundLimit = 10s;

// libcanberra reports the end of a sound on a thread of its own.
struct Finish {
    std::mutex Lock;
    std::condition_variable Ended;
    bool Done = false;
    int Error = CA_SUCCESS;
};

void finished(ca_context *, uint32_t, int error, void *data)
{
    auto *finish = static_cast<Finish *>(data);
    std::lock_guard guard(finish->Lock);
    finish->Done = true;
    finish->Error = error;
    finish->Ended.notify_one();
}

enum class Outcome { Ended, Failed, Stalled };

using Clock = std::chrono::steady_clock;

// Plays one sound described by a property (a file name or an event id) to its
// end, or until the deadline, when it is cancelled: the server has stalled.
// `finish` hears of the end and must outlive the context.
Outcome playToEnd(const SoundLibraries &lib, ca_context *context, Finish &finish, const char *property,
                  const char *value, Clock::time_point deadline)
{
    ca_proplist *props = nullptr;
    if (lib.ca_proplist_create(&props) != CA_SUCCESS)
        return Outcome::Failed;
    lib.ca_proplist_sets(props, property, value);
    const uint32_t id = 1;
    finish.Done = false;
    const int started = lib.ca_context_play_full(context, id, props, finished, &finish);
    lib.ca_proplist_destroy(props);
    if (started != CA_SUCCESS)
        return Outcome::Failed;
    {
        std::unique_lock lock(finish.Lock);
        if (finish.Ended.wait_until(lock, deadline, [&] { return finish.Done; }))
            return finish.Error == CA_SUCCESS ? Outcome::Ended : Outcome::Failed;
    }
    // Outside the lock: the library reports the cancel to `finished` at once.
    lib.ca_context_cancel(context, id);
    return Outcome::Stalled;
}

// One play, shared by the caller and the thread that talks to the sound
// server. Connecting alone can take the sound library half a minute on a
// server that takes the connection and never answers: the caller waits for
// the end only until the deadline and then goes on, and the thread stops at
// its next step once the caller has gone.
struct Session {
    std::mutex Lock;
    std::condition_variable Ended;
    bool Done = false;
    bool Played = false;
    bool Left = false; // the caller has gone on
    Clock::time_point Deadline;
    QByteArray Wave; // the checked copy of the file, when one is playable
    QByteArray ApplicationName;

    bool left()
    {
        std::lock_guard guard(Lock);
        return Left;
    }
};

// The desktop's sound server, or the sound card itself where there is none:
// libcanberra does not turn to ALSA by itself when its PulseAudio driver fails.
// ALSA is loaded only then, and held as long as `alsa` is.
ca_context *openOutput(const SoundLibraries &lib, Session &session, std::optional<Alsa> &alsa)
{
    // The library's own choice first (its PulseAudio driver), then ALSA.
    const char *const drivers[] = {nullptr, "alsa"};
    for (const char *driver : drivers) {
        ca_context *context = nullptr;
        if (driver && !alsa)
            alsa.emplace();
        if (session.left() || lib.ca_context_create(&context) != CA_SUCCESS)
            return nullptr;
        lib.ca_context_change_props(context, CA_PROP_APPLICATION_NAME, session.ApplicationName.constData(), nullptr);
        if ((!driver || lib.ca_context_set_driver(context, driver) == CA_SUCCESS)
            && lib.ca_context_open(context) == CA_SUCCESS)
            return context;
        lib.ca_context_destroy(context);
    }
    return nullptr;
}

// Opens the file that holds the copy of a sound while it plays: in the
// user's runtime folder, private and in memory, or in the temporary folder
// when that cannot be written (a read-only one); the file is the user's alone
// in either.
bool openCopy(QTemporaryFile &copy)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    for (const QString &folder : {runtime, QDir::tempPath()}) {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        copy.setFileTemplate(QDir(folder).filePath(QStringLiteral("word-groups-XXXXXX.wav")));
        if (copy.open())
            return true;
    }
    return false;
}

// The thread's part: connects, plays the file's copy or a default sound, and
// tells the caller how it went.
void play(const SoundLibraries &lib, Session &session)
{
    Outcome outcome = Outcome::Failed;
    std::optional<Alsa> alsa; // let go after the context that may use it
    if (ca_context *context = openOutput(lib, session, alsa)) {
        Finish finish;
        // The copy is written only once a server is there to play it.
        QTemporaryFile copy;
        if (!session.Wave.isEmpty() && !session.left() && openCopy(copy)
            && copy.write(session.Wave) == session.Wave.size() && copy.flush())
            outcome = playToEnd(lib, context, finish, CA_PROP_MEDIA_FILENAME,
                                QFile::encodeName(copy.fileName()).constData(), session.Deadline);
        for (const char *event : DefaultSounds) {
            if (outcome != Outcome::Failed || session.left())
                break;
            outcome = playToEnd(lib, context, finish, CA_PROP_EVENT_ID, event, session.Deadline);
        }
        lib.ca_context_destroy(context);
    }
    std::lock_guard guard(session.Lock);
    session.Done = true;
    session.Played = outcome == Outcome::Ended;
    session.Ended.notify_one();
}

} // namespace

bool PlaySoundToEnd(const QString &fileName)
{
    // The play is given its time from this moment, whatever the server does.
    const Clock::time_point start = Clock::now();
    const SoundLibraries *lib = sound();
    if (!lib)
        return false;
    auto session = std::make_shared<Session>();
    session->ApplicationName = QCoreApplication::applicationName().toUtf8();
    // The sound library gets a checked copy of the file, never the file
    // itself: its own reader aborts the program on some broken files. Only a
    // plain file of a sound's size is read (OpenSoundFile).
    std::optional<double> seconds;
    for (const QString &candidate : SoundFileCandidates(fileName)) {
        QFile file;
        if (!OpenSoundFile(candidate, file))
            continue;
        QBuffer copy(&session->Wave);
        copy.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if ((seconds = CopyPlayableWave(file, copy)))
            break;
    }
    if (!seconds)
        session->Wave.clear();
    session->Deadline = start
        + (seconds ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds) + EndMargin)
                   : Clock::duration(EventSoundLimit));
    // The thread holds the session as long as it runs, the caller no longer
    // than the deadline.
    std::thread([lib, session] { play(*lib, *session); }).detach();
    std::unique_lock lock(session->Lock);
    session->Left = !session->Ended.wait_until(lock, session->Deadline, [&] { return session->Done; });
    return session->Played;
}
