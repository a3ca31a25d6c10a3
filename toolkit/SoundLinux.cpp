#include "toolkit/Sound.h"
#include "toolkit/WaveCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <dlfcn.h>

namespace {

using namespace std::chrono_literals;

// libcanberra and ALSA are loaded at the first sound rather than
// at start-up: the program plays one sound, at the end of the chain, and
// loading them with the program (more than a dozen libraries with those they
// need) would cost every start a millisecond or more.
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
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler = nullptr; // optional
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
        if (void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL))
            WORD_GROUPS_LOAD(alsa, snd_lib_error_set_handler);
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

// Plays one sound described by a property (a file name or an event id) to its
// end, or until the limit, when it is cancelled: the server has stalled.
// `finish` hears of the end and must outlive the context.
Outcome playToEnd(const SoundLibraries &lib, ca_context *context, Finish &finish, const char *property,
                  const char *value, std::chrono::milliseconds limit)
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
        if (finish.Ended.wait_for(lock, limit, [&] { return finish.Done; }))
            return finish.Error == CA_SUCCESS ? Outcome::Ended : Outcome::Failed;
    }
    // Outside the lock: the library reports the cancel to `finished` at once.
    lib.ca_context_cancel(context, id);
    return Outcome::Stalled;
}

void quietAlsa(const char *, int, const char *, int, const char *, ...) {}

// The desktop's sound server, or the sound card itself where there is none:
// libcanberra does not turn to ALSA by itself when its PulseAudio driver fails.
ca_context *openOutput(const SoundLibraries &lib)
{
    // Without a card ALSA would print its complaints on the terminal.
    if (lib.snd_lib_error_set_handler)
        lib.snd_lib_error_set_handler(quietAlsa);
    // The library's own choice first (its PulseAudio driver), then ALSA.
    const char *const drivers[] = {nullptr, "alsa"};
    for (const char *driver : drivers) {
        ca_context *context = nullptr;
        if (lib.ca_context_create(&context) != CA_SUCCESS)
            return nullptr;
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        lib.ca_context_change_props(context, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
        if ((!driver || lib.ca_context_set_driver(context, driver) == CA_SUCCESS)
            && lib.ca_context_open(context) == CA_SUCCESS)
            return context;
        lib.ca_context_destroy(context);
    }
    return nullptr;
}

// Where the copy of a file that is played is kept meanwhile: the user's
// runtime folder, private and in memory.
QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
}

} // namespace

bool PlaySound(const QString &fileName)
{
    const SoundLibraries *lib = sound();
    if (!lib)
        return false;
    // The sound library gets a checked copy of the file, never the file
    // itself: its own reader aborts the program on some broken files. Only a
    // plain file is opened: a directory, a pipe or a device of that name could
    // block the reader.
    QTemporaryFile copy(QDir(runtimeFolder()).filePath(QStringLiteral("word-groups-XXXXXX.wav")));
    // How long the copy may take to play, when it is playable.
    std::optional<std::chrono::milliseconds> limit;
    if (QFileInfo(fileName).isFile()) {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly) && copy.open())
            if (const std::optional<double> seconds = CopyPlayableWave(file, copy); seconds && copy.flush())
                limit = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(*seconds)
                                                                              + EndMargin);
    }
    ca_context *context = openOutput(*lib);
    if (!context)
        return false;
    Finish finish;
    Outcome outcome = Outcome::Failed;
    if (limit)
        outcome = playToEnd(*lib, context, finish, CA_PROP_MEDIA_FILENAME,
                            QFile::encodeName(copy.fileName()).constData(), *limit);
    for (const char *event : DefaultSounds) {
        if (outcome != Outcome::Failed)
            break;
        outcome = playToEnd(*lib, context, finish, CA_PROP_EVENT_ID, event, EventSoundLimit);
    }
    lib->ca_context_destroy(context);
    return outcome == Outcome::Ended;
}
