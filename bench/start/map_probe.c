/* Starts a program on the current X display and reports how long it took from exec to the
 * first map of a top-level window, and the program's resident memory a while after that.
 *
 *   bench_map_probe SETTLE_MS [-p X,Y] PROGRAM [ARGS...]
 *
 * With -p it also waits for the first paint: the pixel (X, Y) of the window changing from what
 * it showed when the window mapped.
 * Prints one line "map_ms=<ms> paint_ms=<ms> rss_kib=<KiB>" (-1 for what did not happen within 20 s),
 * then ends the program with SIGTERM. Meant for a display without a window manager (Xvfb), where
 * a top-level window is a child of the root window and its MapNotify reaches the root. */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static long ResidentKiB(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long kib = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) kib = strtol(line + 6, NULL, 10);
    fclose(f);
    return kib;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const long settleMs = strtol(argv[1], NULL, 10);
    int argi = 2, px = -1, py = -1;
    if (argc > 4 && strcmp(argv[2], "-p") == 0) {
        if (sscanf(argv[3], "%d,%d", &px, &py) != 2) return 2;
        argi = 4;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[argi], argv + argi);
        _exit(127);
    }

    double mapped = -1, painted = -1;
    Window window = 0;
    int reaped = 0;
    const int fd = ConnectionNumber(dpy);
    while (mapped < 0 && NowMs() - start < 20000) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect) {
                mapped = NowMs() - start;
                window = e.xmap.window;
                break;
            }
        }
        if (mapped >= 0) break;
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, 50);
        if (waitpid(pid, NULL, WNOHANG) == pid) { /* it ended without a window */
            reaped = 1;
            break;
        }
    }
    if (mapped >= 0 && px >= 0) {
        unsigned long first = 0;
        int have = 0;
        while (NowMs() - start < 20000) {
            XImage* img = XGetImage(dpy, window, px, py, 1, 1, AllPlanes, ZPixmap);
            if (img) {
                const unsigned long p = XGetPixel(img, 0, 0);
                XDestroyImage(img);
                if (!have) {
                    first = p;
                    have = 1;
                } else if (p != first) {
                    painted = NowMs() - start;
                    break;
                }
            }
            usleep(500);
        }
    }
    if (mapped >= 0 && settleMs > 0) usleep((useconds_t)settleMs * 1000);
    const long rss = mapped >= 0 ? ResidentKiB(pid) : -1;
    printf("map_ms=%.2f paint_ms=%.2f rss_kib=%ld\n", mapped, painted, rss);
    fflush(stdout);
    if (reaped) {
        XCloseDisplay(dpy);
        return 1;
    }
    kill(pid, SIGTERM);
    for (int i = 0; i < 100 && waitpid(pid, NULL, WNOHANG) == 0; ++i) usleep(20000);
    if (waitpid(pid, NULL, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
    }
    XCloseDisplay(dpy);
    return mapped >= 0 ? 0 : 1;
}
