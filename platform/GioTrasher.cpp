/*
 * Moves one file to the trash through GIO, copying the error's text into the Outcome before the
 * error is freed.
 */
#include "platform/GioTrasher.h"

#include <gio/gio.h>

GioTrasher::Outcome GioTrasher::trashPath(const std::string& path)
{
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    const bool ok = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (ok)
        return {true, {}};
    Outcome failed{false, error && error->message ? error->message : ""};
    if (error)
        g_error_free(error);
    return failed;
}
