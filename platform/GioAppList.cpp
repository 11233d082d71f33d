/*
 * Walks the applications GIO knows, keeps the desktop launchers that the menus show and that have
 * the fields needed to list and start them, and copies their texts into plain strings. The copies
 * must be made before the list is released at the end, because most of the texts belong to the
 * application objects.
 */
#include "platform/GioAppList.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

std::vector<GioAppList::App> GioAppList::shownApplications()
{
    std::vector<App> apps;
    GList* all = g_app_info_get_all();
    for (GList* l = all; l; l = l->next) {
        GAppInfo* info = G_APP_INFO(l->data);
        if (!G_IS_DESKTOP_APP_INFO(info) || !g_app_info_should_show(info))
            continue;
        const char* file = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info));
        const char* id = g_app_info_get_id(info);
        const char* name = g_app_info_get_name(info);
        // A launcher without a command line is nothing the run screen could start.
        const char* command = g_app_info_get_commandline(info);
        if (!file || !id || !name || !command || !*command)
            continue;
        const char* categories = g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(info));
        const char* executable = g_app_info_get_executable(info);
        App app{id,
                name,
                file,
                {},
                categories ? categories : "",
                bool(g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(info), "Terminal")),
                executable ? executable : ""};
        if (GIcon* icon = g_app_info_get_icon(info)) {
            if (G_IS_THEMED_ICON(icon)) {
                const char* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
                // Themed names run from most to least specific, so the first is the best match.
                if (names && names[0])
                    app.icon = names[0];
            } else if (G_IS_FILE_ICON(icon)) {
                // Null for a file without a local path, which leaves the icon empty; otherwise the
                // text is ours to free.
                if (char* path = g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon)))) {
                    app.icon = path;
                    g_free(path);
                }
            }
        }
        apps.push_back(std::move(app));
    }
    // Drops the reference held on each entry, the skipped ones included.
    g_list_free_full(all, g_object_unref);
    return apps;
}
