/*
 * Opens a path through GIO. An ordinary file becomes a URI for its default application, while a
 * .desktop file is read as a key file and then launched, or, when it is a link, sends its URL down
 * the same route as an ordinary file. Each route ends in an Outcome with either the started
 * process or a reason, where GIO's own message goes before a Refusal code. The smart pointers
 * release the GLib objects on the many early returns.
 */
#include "platform/GioOpener.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <cstring>
#include <memory>

namespace {
template <typename T> struct GObjectDeleter {
    void operator()(T* p) const { g_object_unref(p); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

struct GFreeDeleter {
    void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<char, GFreeDeleter>;

struct GErrorDeleter {
    void operator()(GError* e) const { g_error_free(e); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;

struct GKeyFileDeleter {
    void operator()(GKeyFile* k) const { g_key_file_free(k); }
};
using GKeyFilePtr = std::unique_ptr<GKeyFile, GKeyFileDeleter>;

using GioOpener::Refusal;

GioOpener::Outcome failure(Refusal why, std::string subject = {})
{
    return {false, {}, why, std::move(subject), 0};
}

// Takes ownership of the error, which may be null. With a message the refusal stays None, so that
// GIO's words are shown; without one the fallback code stands in.
GioOpener::Outcome failure(GError* error, Refusal fallback)
{
    GErrorPtr owned(error);
    if (owned && owned->message)
        return {false, owned->message, Refusal::None, {}, 0};
    return failure(fallback);
}

bool endsWithDesktop(const std::string& path)
{
    static constexpr char suffix[] = ".desktop";
    constexpr size_t n = sizeof(suffix) - 1;
    // The size test keeps the pointer from starting before the text. The suffix has 8 characters,
    // so "a.DESKTOP" with its 9 is compared from index 1 and matches, as ASCII case is ignored.
    return path.size() >= n && g_ascii_strcasecmp(path.c_str() + path.size() - n, suffix) == 0;
}

// Hears the process GIO starts, so the run can later find that program's windows.
struct Launch {
    GObjectPtr<GAppLaunchContext> context{g_app_launch_context_new()};
    long long pid = 0;

    Launch()
    {
        // The handler keeps the address of this object, so a Launch must stay where it is while
        // its context can still emit the signal.
        g_signal_connect(context.get(), "launched", G_CALLBACK(+[](GAppLaunchContext*, GAppInfo*,
                                                                      GVariant* data, gpointer self) {
                             gint32 started = 0;
                             // Without a "pid" entry of this type, pid stays 0: no process is
                             // known.
                             if (data && g_variant_lookup(data, "pid", "i", &started))
                                 static_cast<Launch*>(self)->pid = started;
                         }),
                         this);
    }
    GioOpener::Outcome started() const { return {true, {}, Refusal::None, {}, pid}; }
};

GioOpener::Outcome openUri(const char* uri)
{
    Launch launch;
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(uri, launch.context.get(), &error))
        return failure(error, Refusal::NoDefaultApplication);
    return launch.started();
}

// GIO refuses a launcher without a reason; the key file says why, so the user can be told.
GioOpener::Outcome whyLauncherIsRefused(GKeyFile* keys)
{
    const char* group = G_KEY_FILE_DESKTOP_GROUP;
    GCharPtr type(g_key_file_get_string(keys, group, G_KEY_FILE_DESKTOP_KEY_TYPE, nullptr));
    if (!type)
        return failure(Refusal::LauncherNamesNoType);
    // The caller has already dealt with links, so this catches types such as "Directory".
    if (std::strcmp(type.get(), G_KEY_FILE_DESKTOP_TYPE_APPLICATION) != 0)
        return failure(Refusal::LauncherNotApplication, type.get());
    GCharPtr tryExec(g_key_file_get_string(keys, group, G_KEY_FILE_DESKTOP_KEY_TRY_EXEC, nullptr));
    // TryExec is optional: only a program that is named and cannot be found is a reason.
    if (tryExec) {
        GCharPtr found(g_find_program_in_path(tryExec.get()));
        if (!found)
            return failure(Refusal::ProgramNotInstalled, tryExec.get());
    }
    GCharPtr exec(g_key_file_get_string(keys, group, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr));
    if (!exec || !*exec.get())
        return failure(Refusal::LauncherHasNoExec);
    // No check above explains the refusal, so only the general reason is left.
    return failure(Refusal::LauncherCannotStart);
}

GioOpener::Outcome openLauncher(const std::string& path)
{
    GKeyFilePtr keys(g_key_file_new());
    GError* error = nullptr;
    if (!g_key_file_load_from_file(keys.get(), path.c_str(), G_KEY_FILE_NONE, &error))
        return failure(error, Refusal::LauncherCannotBeRead);
    if (!g_key_file_has_group(keys.get(), G_KEY_FILE_DESKTOP_GROUP))
        return failure(Refusal::LauncherHasNoSection);

    // A link launcher opens its address with the default application.
    GCharPtr type(
        g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_TYPE, nullptr));
    if (type && std::strcmp(type.get(), G_KEY_FILE_DESKTOP_TYPE_LINK) == 0) {
        GCharPtr url(
            g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_URL, nullptr));
        if (!url || !*url.get())
            return failure(Refusal::LinkHasNoUrl);
        return openUri(url.get());
    }

    // Built from the keys already loaded, so the file is not read a second time.
    GObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new_from_keyfile(keys.get()));
    if (!app)
        return whyLauncherIsRefused(keys.get());
    Launch launch;
    // The error is still null here because the load succeeded, as GLib requires of an error passed
    // in.
    if (!g_app_info_launch(G_APP_INFO(app.get()), nullptr, launch.context.get(), &error))
        return failure(error, Refusal::ProgramCannotStart);
    return launch.started();
}
} // namespace

GioOpener::Outcome GioOpener::openPath(const std::string& path)
{
    if (path.empty())
        return failure(Refusal::NoFileNamed);
    // The test follows symbolic links, so a link whose target is gone counts as missing.
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS))
        return failure(Refusal::FileDoesNotExist);
    // A folder whose name ends in ".desktop" is no launcher and opens like any other path.
    if (endsWithDesktop(path) && g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR))
        return openLauncher(path);

    GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    GCharPtr uri(g_file_get_uri(file.get()));
    return openUri(uri.get());
}
