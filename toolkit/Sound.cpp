#include "Sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <condition_variable>
#include <mutex>

namespace {

// The desktop's default event sounds, in the order they stand in for a file.
const char *const DefaultSounds[] = {"dialog-information", "bell"};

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

// Plays one sound described by a property (a file name or an event id) to its end.
bool playToEnd(ca_context *context, const char *property, const char *value)
{
    ca_proplist *props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS)
        return false;
    ca_proplist_sets(props, property, value);
    Finish finish;
    const int started = ca_context_play_full(context, 1, props, finished, &finish);
    ca_proplist_destroy(props);
    if (started != CA_SUCCESS)
        return false;
    std::unique_lock lock(finish.Lock);
    finish.Ended.wait(lock, [&] { return finish.Done; });
    return finish.Error == CA_SUCCESS;
}

void quietAlsa(const char *, int, const char *, int, const char *, ...) {}

// The desktop's sound server, or the sound card itself where there is none:
// libcanberra does not turn to ALSA by itself when its PulseAudio driver fails.
ca_context *openOutput()
{
    // Without a card ALSA would print its complaints on the terminal.
    snd_lib_error_set_handler(quietAlsa);
    // The library's own choice first (its PulseAudio driver), then ALSA.
    const char *const drivers[] = {nullptr, "alsa"};
    for (const char *driver : drivers) {
        ca_context *context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS)
            return nullptr;
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
        if ((!driver || ca_context_set_driver(context, driver) == CA_SUCCESS) && ca_context_open(context) == CA_SUCCESS)
            return context;
        ca_context_destroy(context);
    }
    return nullptr;
}

} // namespace

bool PlaySound(const QString &fileName)
{
    ca_context *context = openOutput();
    if (!context)
        return false;
    // Only a plain file is opened: a directory, a pipe or a device of that name
    // could block the reader.
    bool played = QFileInfo(fileName).isFile()
        && playToEnd(context, CA_PROP_MEDIA_FILENAME, QFile::encodeName(fileName).constData());
    for (const char *event : DefaultSounds) {
        if (played)
            break;
        played = playToEnd(context, CA_PROP_EVENT_ID, event);
    }
    ca_context_destroy(context);
    return played;
}
