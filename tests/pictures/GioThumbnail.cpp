// No Qt header here: Qt's keywords break gio.h.
#include "GioThumbnail.h"

#include <gio/gio.h>

// Asks GIO for the two thumbnail attributes of one file and copies them into a plain struct; when
// the query fails, the struct keeps its defaults, an empty path and not valid.
GioThumbnail gioThumbnail(const std::string& file)
{
    GioThumbnail found;
    GFile* f = g_file_new_for_path(file.c_str());
    GFileInfo* info = g_file_query_info(f, G_FILE_ATTRIBUTE_THUMBNAIL_PATH "," G_FILE_ATTRIBUTE_THUMBNAIL_IS_VALID,
                                        G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    if (info) {
        const char* path = g_file_info_get_attribute_byte_string(info, G_FILE_ATTRIBUTE_THUMBNAIL_PATH);
        // The string belongs to info, so it is copied before the unref.
        found.path = path ? path : "";
        found.valid = g_file_info_get_attribute_boolean(info, G_FILE_ATTRIBUTE_THUMBNAIL_IS_VALID);
        g_object_unref(info);
    }
    g_object_unref(f);
    return found;
}
