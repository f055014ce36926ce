/*
 * Fills the home page with the library and proxy addresses, read at each request.
 */
#include "sites/roles/HomeSite.h"

HomeSite::HomeSite(Context context) : Site(context)
{
    m_server.route("/", [this] {
        return page("home/index.html", "Brelo",
                    {{"library", m_addresses.library}, {"proxy", m_addresses.proxy}});
    });
}
