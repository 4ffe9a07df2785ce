// Time from launching the program to its main window drawn on the X display, over several runs.
//   startup_bench [PROGRAM]   (default: the quevrin built beside the benchmarks)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// XCB hands over replies allocated with malloc, which the caller must free. A null reply is held
// without calling free.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The top-level window whose name starts with "Quevrin", once it is mapped.
xcb_window_t mainWindow(xcb_connection_t *c, xcb_window_t root)
{
    // Looks at the root's direct children only. Zero stands for no window, here and at the end,
    // and makes the caller try again.
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (!tree)
        return 0;
    // Points into the reply, so it is valid only while tree lives.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // The length is asked for in units of four bytes, so up to 64 bytes of the name come back.
        Reply<xcb_get_property_reply_t> name(
            xcb_get_property_reply(c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 16),
                                   nullptr),
            &std::free);
        // A window may vanish between the two requests, which gives a null reply. The value has no
        // closing zero, so its length is checked before seven bytes are compared.
        if (!name || xcb_get_property_value_length(name.get()) < 7 ||
            std::memcmp(xcb_get_property_value(name.get()), "Quevrin", 7) != 0)
            continue;
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr), &std::free);
        // Viewable means that the window and all its ancestors are mapped; a window that is merely
        // created is passed over.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            return children[i];
    }
    return 0;
}

// Whether the specification frame is drawn: its caption's row holds more than one colour.
bool drawn(xcb_connection_t *c, xcb_window_t w)
{
    // Across the caption "Spécification à étudier", below the menu bar.
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 580, 20, 120, 14, ~0u), nullptr),
        &std::free);
    // The server refuses the request when the window is not viewable or the rectangle is not
    // within it; the caller then polls again.
    if (!image)
        return false;
    // Takes each pixel as 32 bits, so the rectangle of 120 x 14 gives 1680 values.
    const auto *pixels = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.get()));
    const int n = xcb_get_image_data_length(image.get()) / 4;
    // The top byte carries no colour and is masked out. A row still of one plain colour matches
    // its first pixel throughout and gives false.
    for (int i = 1; i < n; ++i)
        if ((pixels[i] & 0xffffff) != (pixels[0] & 0xffffff))
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quevrin"));
    // A null name means the display given by DISPLAY. The connection returned is never null, so
    // failure is read from its error state.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::vector<double> times;
    for (int run = 0; run < 10; ++run) {
        QProcess quevrin;
        quevrin.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        // Started before the process is, so that its creation is part of the time.
        clock.start();
        quevrin.start(program, {});
        if (!quevrin.waitForStarted(5000)) {
            std::fprintf(stderr, "%s does not start\n", qPrintable(program));
            return 2;
        }
        double seconds = -1;
        while (clock.elapsed() < 10000) {
            const xcb_window_t w = mainWindow(c, root);
            if (w && drawn(c, w)) {
                seconds = clock.nsecsElapsed() / 1e9;
                break;
            }
            // Spares the processor for the program being timed, at the cost of noticing the window
            // up to a pause and one round of requests late.
            QThread::usleep(500);
        }
        quevrin.kill();
        // Waits for the process to end, so that its window is not taken for that of the next run.
        quevrin.waitForFinished(5000);
        // Still -1 if the ten seconds passed without a drawn window; the benchmark then stops
        // without printing figures.
        if (seconds < 0) {
            std::fprintf(stderr, "the main window was not drawn within 10 s\n");
            return 1;
        }
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    // With ten sorted runs the median printed is the one at index 5, the upper of the two middle
    // values.
    std::printf("start-up to the main window drawn, %zu runs: median %.3f s, fastest %.3f s, slowest %.3f s\n",
                times.size(), times[times.size() / 2], times.front(), times.back());
    return 0;
}
