// The stage's X server and window manager (XStage.h). This file is compiled
// on its own, outside the program's batch: X11's headers define macros
// (KeyPress, None, Bool, Status…) that would break the Qt code after them.

#include "display/XStage.h"
#include "support/SampleSurvey.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace fendle::test::xstage {
namespace {

// The environment variable that makes a child run of the program build the
// sample survey on the offscreen platform and end.
constexpr const char* kSampleChild = "FENDLE_STAGE_SAMPLE_CHILD";

struct Stage {
    pid_t server = 0;
    pid_t manager = 0;
    Display* x = nullptr;  // the stage's own connection
    QString display;
    QString error;
};

Stage& stage()
{
    static Stage s;
    return s;
}

// Starts a program (its arguments; DISPLAY set when display is given) that
// the kernel kills when this process goes. keepFd stays open in it.
pid_t spawn(const std::vector<std::string>& args, const std::string& display, int keepFd = -1)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    // The servers' chatter stays out of the test output; their errors are kept.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

bool running(pid_t pid)
{
    int status = 0;
    return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
}

void stop(pid_t& pid)
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = 0;
}

void stopStage()
{
    Stage& s = stage();
    if (s.x) XCloseDisplay(s.x);
    s.x = nullptr;
    stop(s.manager);
    stop(s.server);
}

// The program a Debian package gives, or the error that names it.
QString missing(const char* program, const char* package)
{
    if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) return QString();
    return QStringLiteral("%1 is missing: install the Debian package %2 (scripts/setup does)").arg(QLatin1String(program), QLatin1String(package));
}

// The sample survey built (or found built) by a child run on the offscreen
// platform; the error when it failed.
QString buildSampleInChild(const char* self)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) return QStringLiteral("could not start the sample survey's build");
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        setenv(kSampleChild, "1", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        char* argv[] = {const_cast<char*>(self), nullptr};
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return QString();
    return QStringLiteral("the sample survey could not be built on the offscreen platform (exit status %1; its error is above)")
        .arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

// Reads the display number Xvfb writes to the pipe once it takes connections.
QString readDisplayNumber(int fd, pid_t server, QDeadlineTimer guard)
{
    std::string number;
    while (!guard.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::min<qint64>(guard.remainingTime(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) {
            if (!running(server)) return QString();
            continue;
        }
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return QString();
        if (c == '\n') return QString::fromStdString(number);
        number += c;
    }
    return QString();
}

unsigned long windowProperty(Display* x, Window w, Atom property)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(x, w, property, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) == Success && data) {
        if (type == XA_WINDOW && format == 32 && items == 1) value = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return value;
}

// Waits until the window manager announces itself: the root window names a
// check window that names itself (the EWMH way a manager says it runs).
bool waitForManager(Display* x, pid_t manager, QDeadlineTimer guard)
{
    const Window root = DefaultRootWindow(x);
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    XSelectInput(x, root, PropertyChangeMask);
    for (;;) {
        const unsigned long child = windowProperty(x, root, check);
        if (child != 0 && windowProperty(x, child, check) == child) return true;
        while (XPending(x) > 0) {
            XEvent e;
            XNextEvent(x, &e);
        }
        if (guard.hasExpired() || !running(manager)) return false;
        pollfd p{ConnectionNumber(x), POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min<qint64>(guard.remainingTime(), 1000)));
    }
}

QString startStage()
{
    Stage& s = stage();
    for (const QString& e : {missing("Xvfb", "xvfb"), missing("openbox", "openbox")})
        if (!e.isEmpty()) return e;
    const QDeadlineTimer guard(kHangGuardMs);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return QStringLiteral("no pipe for Xvfb's display number");
    s.server = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"},
                     std::string(), fds[1]);
    close(fds[1]);
    const QString number = readDisplayNumber(fds[0], s.server, guard);
    close(fds[0]);
    if (number.isEmpty()) return QStringLiteral("Xvfb did not start (no display number within %1 s)").arg(kHangGuardMs / 1000);
    s.display = u':' + number;
    const std::string display = s.display.toStdString();
    s.x = XOpenDisplay(display.c_str());
    if (!s.x) return QStringLiteral("Xvfb started on %1 but takes no connection").arg(s.display);
    // openbox names itself on the root window before it has taken over the
    // screen; the command it runs "after starting" tells that it has, and a
    // window shown before it could be left unmapped.
    const std::string ready = QDir::temp().filePath(QStringLiteral("fendle-stage-%1.ready").arg(getpid())).toStdString();
    std::remove(ready.c_str());
    s.manager = spawn({"openbox", "--startup", "touch " + ready}, display);
    if (!waitForManager(s.x, s.manager, guard))
        return QStringLiteral("openbox did not start on %1 (no _NET_SUPPORTING_WM_CHECK within %2 s)").arg(s.display).arg(kHangGuardMs / 1000);
    while (access(ready.c_str(), F_OK) != 0) {
        if (guard.hasExpired() || !running(s.manager))
            return QStringLiteral("openbox did not finish starting on %1 within %2 s").arg(s.display).arg(kHangGuardMs / 1000);
        poll(nullptr, 0, 20);
    }
    std::remove(ready.c_str());
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return QString();
}

int startUp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) return -1;  // CTest asks for the tests' names
    if (qEnvironmentVariableIsSet(kSampleChild)) {
        QApplication app(argc, argv);
        const bool ok = PrepareSampleSurveys();
        if (!ok)
            for (SampleEdition e : {SampleEdition::River, SampleEdition::Dam})
                if (!SampleSurveyOf(e).ok())
                    std::fprintf(stderr, "sample survey (%s): %s\n", qPrintable(SampleEditionName(e)), qPrintable(SampleSurveyOf(e).error));
        return ok ? 0 : 1;
    }
    Stage& s = stage();
    s.error = buildSampleInChild(argv[0]);
    if (s.error.isEmpty()) {
        std::atexit(stopStage);
        s.error = startStage();
    }
    if (!s.error.isEmpty()) {
        // Every test fails with the reason; the program itself still runs.
        stopStage();
        s.display.clear();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    return -1;
}

[[maybe_unused]] const bool registered = [] {
    ProgramStartUp() = startUp;
    return true;
}();

KeySym symbolOf(Key key)
{
    switch (key) {
    case Key::Delete: return XK_Delete;
    case Key::KeypadDelete: return XK_KP_Delete;
    case Key::Return: return XK_Return;
    case Key::KeypadEnter: return XK_KP_Enter;
    case Key::Tab: return XK_Tab;
    case Key::Backspace: return XK_BackSpace;
    case Key::Period: return XK_period;
    case Key::Digit0: return XK_0;
    case Key::Digit1: return XK_1;
    case Key::Digit2: return XK_2;
    case Key::Digit3: return XK_3;
    case Key::Digit4: return XK_4;
    case Key::Digit5: return XK_5;
    case Key::Digit6: return XK_6;
    case Key::Digit7: return XK_7;
    case Key::Digit8: return XK_8;
    case Key::Digit9: return XK_9;
    case Key::LetterE: return XK_e;
    case Key::LetterV: return XK_v;
    case Key::LetterX: return XK_x;
    }
    return NoSymbol;
}

}  // namespace

const QString& StageError() { return stage().error; }
const QString& StageDisplay() { return stage().display; }

namespace {

// The frame extents the window manager announces for a window
// (_NET_FRAME_EXTENTS); false before it framed it.
bool readExtents(Display* x, Window window, QMargins* extents)
{
    static const Atom property = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &items, &after, &data) != Success || !data)
        return false;
    const bool whole = items == 4 && format == 32;
    if (whole) {
        const long* edge = reinterpret_cast<const long*>(data);  // left, right, top, bottom
        *extents = QMargins(int(edge[0]), int(edge[2]), int(edge[1]), int(edge[3]));
    }
    XFree(data);
    return whole;
}

// FramedGeometry's reading, with the server held by the caller.
bool readFramedGeometry(Display* x, Window window, QRect* client, QRect* frame)
{
    const Window root = DefaultRootWindow(x);
    QMargins edge;
    if (!readExtents(x, window, &edge)) return false;
    // The window manager's frame: the client's ancestor that is a child of the root.
    Window w = window, top = 0;
    for (;;) {
        Window r = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(x, w, &r, &parent, &children, &count)) return false;
        if (children) XFree(children);
        if (parent == root) {
            top = w;
            break;
        }
        w = parent;
    }
    if (top == window) return false;  // not reparented yet
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, top, &a)) return false;
    *frame = QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
    XWindowAttributes c;
    int cx = 0, cy = 0;
    Window childAt = 0;
    if (!XGetWindowAttributes(x, window, &c) || !XTranslateCoordinates(x, window, root, 0, 0, &cx, &cy, &childAt)) return false;
    *client = QRect(cx, cy, c.width, c.height);
    // The window manager moves and sizes the frame and the client one after
    // the other: a frame that does not yet stand round the client by its
    // announced extents is still on its way.
    return client->marginsAdded(edge) == *frame;
}

}  // namespace

bool FramedGeometry(unsigned long window, QRect* client, QRect* frame)
{
    Display* x = stage().x;
    if (!x || window == 0) return false;
    // One reading of the frame and the client together: the window manager
    // waits while the server is held.
    XGrabServer(x);
    const bool framed = readFramedGeometry(x, window, client, frame);
    XUngrabServer(x);
    XSync(x, False);
    return framed;
}

bool FrameExtents(unsigned long window, QMargins* extents)
{
    Display* x = stage().x;
    return x && window != 0 && readExtents(x, window, extents);
}

namespace {

// The frame of a client window: its ancestor that is a child of the root
// (the window itself while it is not reparented).
Window frameOf(Display* x, Window window)
{
    const Window root = DefaultRootWindow(x);
    for (Window w = window;;) {
        Window r = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(x, w, &r, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root || parent == 0) return w;
        w = parent;
    }
}

// The root's mapped children, bottom to top, with their rectangles.
std::vector<std::pair<Window, QRect>> stacking(Display* x)
{
    std::vector<std::pair<Window, QRect>> out;
    Window r = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &r, &parent, &children, &count)) return out;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, children[i], &a)) continue;
        if (a.map_state != IsViewable || a.c_class == InputOnly) continue;
        out.emplace_back(children[i], QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width));
    }
    if (children) XFree(children);
    return out;
}

}  // namespace

unsigned long TransientFor(unsigned long window)
{
    Display* x = stage().x;
    if (!x || window == 0) return 0;
    Window owner = 0;
    return XGetTransientForHint(x, window, &owner) ? owner : 0;
}

bool StandsAbove(unsigned long a, unsigned long b)
{
    Display* x = stage().x;
    if (!x || a == 0 || b == 0) return false;
    XGrabServer(x);
    const Window fa = frameOf(x, a), fb = frameOf(x, b);
    int ia = -1, ib = -1, i = 0;
    for (const auto& [w, r] : stacking(x)) {
        if (w == fa) ia = i;
        if (w == fb) ib = i;
        ++i;
    }
    XUngrabServer(x);
    XSync(x, False);
    return ia >= 0 && ib >= 0 && ia > ib;
}

bool UncoveredPoint(unsigned long window, QPoint* at, const std::function<bool(const QPoint&)>& take)
{
    Display* x = stage().x;
    if (!x || window == 0) return false;
    XGrabServer(x);
    const Window frame = frameOf(x, window);
    XWindowAttributes c;
    int cx = 0, cy = 0;
    Window childAt = 0;
    std::vector<QPoint> candidates;
    if (XGetWindowAttributes(x, window, &c) && XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &cx, &cy, &childAt)) {
        const QRect client(cx, cy, c.width, c.height);
        const auto windows = stacking(x);
        std::vector<QRect> above;
        bool seen = false;
        for (const auto& [w, r] : windows) {
            if (seen) above.push_back(r);
            if (w == frame) seen = true;
        }
        // Points on rings round the middle, outwards, 8 pixels apart.
        const QPoint middle = client.center();
        const int reach = std::max(client.width(), client.height()) / 2;
        for (int ring = 0; ring <= reach && seen; ring += 8)
            for (int dx = -ring; dx <= ring; dx += 8)
                for (int dy = -ring; dy <= ring; dy += 8) {
                    if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                    const QPoint p = middle + QPoint(dx, dy);
                    if (!client.adjusted(2, 2, -2, -2).contains(p)) continue;
                    if (std::none_of(above.begin(), above.end(), [&](const QRect& r) { return r.contains(p); })) candidates.push_back(p);
                }
    }
    XUngrabServer(x);
    XSync(x, False);
    // Asked of the caller with the server let go: it may ask the server itself.
    for (const QPoint& p : candidates)
        if (!take || take(p)) {
            *at = p;
            return true;
        }
    return false;
}

bool ActivateFromWindowList(unsigned long window)
{
    Display* x = stage().x;
    if (!x || window == 0) return false;
    static const Atom active = XInternAtom(x, "_NET_ACTIVE_WINDOW", False);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = active;
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // from a pager: the user's own choice
    e.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &e) != 0;
    XSync(x, False);
    return sent;
}

bool WaitForManager()
{
    Display* x = stage().x;
    if (!x) return false;
    const Window root = DefaultRootWindow(x);
    static const Atom request = XInternAtom(x, "_NET_REQUEST_FRAME_EXTENTS", False);
    static const Atom extents = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
    const Window probe = XCreateSimpleWindow(x, root, 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(x, probe, PropertyChangeMask);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = probe;
    e.xclient.message_type = request;
    e.xclient.format = 32;
    XSendEvent(x, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(x, False);
    const QDeadlineTimer guard(kHangGuardMs);
    bool answered = false;
    while (!answered && !guard.hasExpired()) {
        while (XPending(x) > 0) {
            XEvent got;
            XNextEvent(x, &got);
            if (got.type == PropertyNotify && got.xproperty.window == probe && got.xproperty.atom == extents) answered = true;
        }
        if (answered) break;
        pollfd p{ConnectionNumber(x), POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min<qint64>(guard.remainingTime(), 1000)));
    }
    XDestroyWindow(x, probe);
    XSync(x, False);
    return answered;
}

bool FocusWindow(unsigned long window)
{
    Display* x = stage().x;
    if (!x || window == 0) return false;
    XRaiseWindow(x, window);
    XSetInputFocus(x, window, RevertToParent, CurrentTime);
    XSync(x, False);
    return true;
}

bool PressKey(Key key)
{
    Display* x = stage().x;
    if (!x) return false;
    const KeyCode code = XKeysymToKeycode(x, symbolOf(key));
    if (code == 0) return false;
    const bool ok = XTestFakeKeyEvent(x, code, True, CurrentTime) && XTestFakeKeyEvent(x, code, False, CurrentTime);
    XSync(x, False);
    return ok;
}

bool PressKeyWithControl(Key key)
{
    Display* x = stage().x;
    if (!x) return false;
    const KeyCode control = XKeysymToKeycode(x, XK_Control_L), code = XKeysymToKeycode(x, symbolOf(key));
    if (control == 0 || code == 0) return false;
    const bool ok = XTestFakeKeyEvent(x, control, True, CurrentTime) && XTestFakeKeyEvent(x, code, True, CurrentTime) &&
                    XTestFakeKeyEvent(x, code, False, CurrentTime) && XTestFakeKeyEvent(x, control, False, CurrentTime);
    XSync(x, False);
    return ok;
}

bool ClickAt(int px, int py)
{
    Display* x = stage().x;
    if (!x) return false;
    const bool ok = XTestFakeMotionEvent(x, DefaultScreen(x), px, py, CurrentTime) && XTestFakeButtonEvent(x, 1, True, CurrentTime) &&
                    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
    return ok;
}

QString KeyName(Key key)
{
    switch (key) {
    case Key::Delete: return QStringLiteral("Delete");
    case Key::KeypadDelete: return QStringLiteral("KP_Delete");
    case Key::Return: return QStringLiteral("Return");
    case Key::KeypadEnter: return QStringLiteral("KP_Enter");
    case Key::Tab: return QStringLiteral("Tab");
    case Key::Backspace: return QStringLiteral("BackSpace");
    case Key::Period: return QStringLiteral(".");
    case Key::Digit0: return QStringLiteral("0");
    case Key::Digit1: return QStringLiteral("1");
    case Key::Digit2: return QStringLiteral("2");
    case Key::Digit3: return QStringLiteral("3");
    case Key::Digit4: return QStringLiteral("4");
    case Key::Digit5: return QStringLiteral("5");
    case Key::Digit6: return QStringLiteral("6");
    case Key::Digit7: return QStringLiteral("7");
    case Key::Digit8: return QStringLiteral("8");
    case Key::Digit9: return QStringLiteral("9");
    case Key::LetterE: return QStringLiteral("e");
    case Key::LetterV: return QStringLiteral("v");
    case Key::LetterX: return QStringLiteral("x");
    }
    return QString();
}

}  // namespace fendle::test::xstage
