/* Starts a program on the current X display and reports how long it took from exec to the
 * first map of a top-level window, and the program's resident memory a while after that.
 *
 *   bench_map_probe SETTLE_MS PROGRAM [ARGS...]
 *
 * Prints one line "map_ms=<ms> rss_kib=<KiB>" (map_ms=-1 when no window mapped within 20 s),
 * then ends the program with SIGTERM. Meant for a display without a window manager (Xvfb), where
 * a top-level window is a child of the root window and its MapNotify reaches the root. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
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
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    double mapped = -1;
    int reaped = 0;
    const int fd = ConnectionNumber(dpy);
    while (mapped < 0 && NowMs() - start < 20000) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect) {
                mapped = NowMs() - start;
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
    if (mapped >= 0 && settleMs > 0) usleep((useconds_t)settleMs * 1000);
    const long rss = mapped >= 0 ? ResidentKiB(pid) : -1;
    printf("map_ms=%.2f rss_kib=%ld\n", mapped, rss);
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
