#include "toolkit/X11Fenetres.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

xcb_connection_t *connexion()
{
    // Null when Qt runs on another platform than X11; callers test for it.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atome(xcb_connection_t *c, const char *nom)
{
    // The 0 asks the server to create a missing name, so NONE comes back just when the request
    // itself fails.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reponse(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom), nullptr), &std::free);
    return reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t racine(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

using Reponse = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// The length counts 32-bit units, not bytes: 4 reads at most 16 bytes.
Reponse propriete(xcb_connection_t *c, xcb_window_t w, xcb_atom_t nom, xcb_atom_t type, uint32_t longueur)
{
    return Reponse(xcb_get_property_reply(c, xcb_get_property(c, 0, w, nom, type, 0, longueur), nullptr),
                   &std::free);
}

// Whether a window manager runs that says it answers this request.
bool gereParLeGestionnaire(xcb_connection_t *c, xcb_atom_t requete)
{
    const Reponse r = propriete(c, racine(c), atome(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!r || r->format != 32)
        return false;
    const auto *atomes = static_cast<const xcb_atom_t *>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i)
        if (atomes[i] == requete)
            return true;
    return false;
}

void marquerType(QWidget *window, std::initializer_list<const char *> noms)
{
    xcb_connection_t *c = connexion();
    if (!c)
        return;
    std::vector<xcb_atom_t> types;
    for (const char *nom : noms)
        types.push_back(atome(c, nom));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atome(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, uint32_t(types.size()), types.data());
    xcb_flush(c);
}

} // namespace

void x11::marquerFenetreOutil(QWidget *window)
{
    // A tool bar, for managers that know the type; a utility window for the others.
    marquerType(window, {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_UTILITY"});
}

void x11::marquerBoiteModale(QWidget *window)
{
    // openbox offers minimise to every dialog and utility window whatever its Motif hints, but
    // to no tool bar; a manager that knows neither takes it for the dialog it is.
    marquerType(window, {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_DIALOG"});
}

QMargins x11::cadrePrevu(QWidget *window)
{
    xcb_connection_t *c = connexion();
    if (!c)
        return {};
    const xcb_atom_t requete = atome(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Without this test, a manager that ignores the request would cost the full wait below.
    if (!gereParLeGestionnaire(c, requete))
        return {};
    const xcb_window_t w = xcb_window_t(window->winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = requete;
    // Goes to the root window with these masks, because that is where a window manager listens.
    xcb_send_event(c, 0, racine(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    // The manager answers by setting the property; it does so at once, so a short wait does.
    const xcb_atom_t etendue = atome(c, "_NET_FRAME_EXTENTS");
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < 200) {
        const Reponse r = propriete(c, w, etendue, XCB_ATOM_CARDINAL, 4);
        // Four values of 4 bytes; a property not yet written has length 0 and the loop tries
        // again.
        if (r && r->format == 32 && xcb_get_property_value_length(r.get()) == 16) {
            const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
            // The property's order is left, right, top, bottom, so 1, 2, 24, 3 becomes QMargins(1,
            // 24, 2, 3).
            return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        }
        QThread::msleep(1);
    }
    return {};
}
