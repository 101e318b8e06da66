/* Runs one player command for a fixed time and measures it from outside:
 *   - when each cell first shows its picture: the screen is polled and the clips' pink marker
 *     box (drawn at the centre of every generated clip) is counted as connected regions;
 *   - CPU seconds (utime + stime) and peak memory (VmHWM) of the command's whole process tree,
 *     read from /proc, and the main process's own CPU while the videos play;
 *   - the tree's summed PSS (/proc/<pid>/smaps_rollup), read once a second: shared libraries
 *     and libVLC's modules count once over all processes instead of once in each, as VmHWM does.
 *
 *   measure --cells N --duration S [--poll MS] [--geometry-out FILE] [--resize WxH+X+Y]
 *           -- COMMAND [ARGS]...
 *
 * --geometry-out writes the windows handed to libVLC, as found a second after the last first
 * picture, so that the reference program can draw into cells of the same size.
 * --resize moves and resizes the command's main window (the top-level window that holds the
 * windows handed to libVLC) once every picture is shown, as a user maximises a window after it
 * opened; the playing figures and the geometry are then taken from a second after the resize.
 *
 * Prints key=value lines; the *_epoch values are wall-clock times (seconds since 1970) for
 * matching log lines to the run. The command is started in its own process group and ended with
 * SIGTERM (SIGKILL after 3 s) once the time is over. */
#define _GNU_SOURCE
#include <xcb/xcb.h>

#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_PROCS 256
#define STEP 4 /* screen sampling step in pixels */

struct proc_stat
{
    pid_t pid;
    double cpu;  /* seconds */
    long hwm_kb; /* VmHWM */
};

static struct proc_stat procs[MAX_PROCS];
static int n_procs;
static double clock_ticks;

static double now_s(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

/* Reads ppid and utime+stime of one process; 0 when gone. */
static int read_stat(pid_t pid, pid_t *ppid, double *cpu)
{
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return 0;
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    const char *p = strrchr(buf, ')'); /* the command name may hold spaces */
    if (!p)
        return 0;
    char state;
    int pp;
    unsigned long utime, stime;
    /* fields after the name: state ppid pgrp session tty tpgid flags minflt cminflt majflt
     * cmajflt utime stime */
    if (sscanf(p + 2, "%c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &state, &pp, &utime,
               &stime) != 4)
        return 0;
    *ppid = pp;
    *cpu = (utime + stime) / clock_ticks;
    return 1;
}

/* Proportional set size in KiB; -1 when gone. */
static long read_pss(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "Pss: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static long read_hwm(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static struct proc_stat *find_proc(pid_t pid)
{
    for (int i = 0; i < n_procs; ++i)
        if (procs[i].pid == pid)
            return &procs[i];
    if (n_procs == MAX_PROCS)
        return NULL;
    procs[n_procs].pid = pid;
    procs[n_procs].cpu = 0;
    procs[n_procs].hwm_kb = 0;
    return &procs[n_procs++];
}

/* Updates the figures of every living process of the tree under root. Processes that ended
 * keep their last figures. With pss_kb, also sums the living processes' PSS into it. */
static void sample_tree(pid_t root, long *pss_kb)
{
    static pid_t pids[8192], parents[8192];
    static double cpus[8192];
    int n = 0;
    DIR *d = opendir("/proc");
    struct dirent *e;
    while (d && (e = readdir(d)) && n < 8192) {
        const pid_t pid = (pid_t)atoi(e->d_name);
        if (pid <= 0)
            continue;
        if (read_stat(pid, &parents[n], &cpus[n]))
            pids[n++] = pid;
    }
    if (d)
        closedir(d);
    /* the tree: root, then repeatedly any process whose parent is in it */
    static char in_tree[8192];
    memset(in_tree, 0, sizeof in_tree);
    for (int changed = 1; changed;) {
        changed = 0;
        for (int i = 0; i < n; ++i) {
            if (in_tree[i])
                continue;
            int member = pids[i] == root;
            for (int j = 0; !member && j < n; ++j)
                member = in_tree[j] && pids[j] == parents[i];
            if (member)
                in_tree[i] = changed = 1;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!in_tree[i])
            continue;
        struct proc_stat *p = find_proc(pids[i]);
        if (!p)
            continue;
        p->cpu = cpus[i];
        const long hwm = read_hwm(pids[i]);
        if (hwm > p->hwm_kb)
            p->hwm_kb = hwm;
        if (pss_kb) {
            const long pss = read_pss(pids[i]);
            if (pss > 0)
                *pss_kb += pss;
        }
    }
}

static long peak_pss_kb;

/* Samples the tree with its PSS, which costs more to read than the CPU times. */
static void sample_tree_with_pss(pid_t root)
{
    long pss = 0;
    sample_tree(root, &pss);
    if (pss > peak_pss_kb)
        peak_pss_kb = pss;
}

static double tree_cpu(void)
{
    double sum = 0;
    for (int i = 0; i < n_procs; ++i)
        sum += procs[i].cpu;
    return sum;
}

static double main_cpu(pid_t root)
{
    for (int i = 0; i < n_procs; ++i)
        if (procs[i].pid == root)
            return procs[i].cpu;
    return 0;
}

/* Writes the cells the video outputs draw into, one "WxH+X+Y" a line: a window whose child
 * belongs to another X client (libVLC's output connection) is a window handed to libVLC. */
static void dump_video_windows(xcb_connection_t *conn, xcb_window_t root, xcb_window_t window,
                               FILE *out)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, window), NULL);
    if (!tree)
        return;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    const uint32_t mask = xcb_get_setup(conn)->resource_id_mask;
    int handed = 0;
    for (int i = 0; i < n && window != root; ++i)
        if ((children[i] & ~mask) != (window & ~mask))
            handed = 1;
    if (handed) {
        xcb_get_geometry_reply_t *g =
            xcb_get_geometry_reply(conn, xcb_get_geometry(conn, window), NULL);
        xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
            conn, xcb_translate_coordinates(conn, window, root, 0, 0), NULL);
        if (g && t)
            fprintf(out, "%ux%u+%d+%d\n", g->width, g->height, t->dst_x, t->dst_y);
        free(g);
        free(t);
    } else {
        for (int i = 0; i < n; ++i)
            dump_video_windows(conn, root, children[i], out);
    }
    free(tree);
}

/* Whether the window or one below it was handed to libVLC. */
static int holds_video_window(xcb_connection_t *conn, xcb_window_t window, uint32_t mask)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, window), NULL);
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    int found = 0;
    for (int i = 0; i < n && !found; ++i)
        found = (children[i] & ~mask) != (window & ~mask) ||
                holds_video_window(conn, children[i], mask);
    free(tree);
    return found;
}

/* The largest top-level window that holds video windows: the player's main window, not one of
 * its floating overlays, which may be as large when there is one cell. A player that paints
 * the pictures itself hands no window to libVLC: then the largest viewable top-level window. */
static xcb_window_t find_main_window(xcb_connection_t *conn, xcb_screen_t *screen)
{
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(conn, xcb_query_tree(conn, screen->root), NULL);
    if (!tree)
        return XCB_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    const uint32_t mask = xcb_get_setup(conn)->resource_id_mask;
    xcb_window_t best = XCB_NONE, largest = XCB_NONE;
    long best_area = -1, largest_area = -1;
    for (int i = 0; i < n; ++i) {
        xcb_get_geometry_reply_t *g =
            xcb_get_geometry_reply(conn, xcb_get_geometry(conn, children[i]), NULL);
        const long area = g ? (long)g->width * g->height : 0;
        free(g);
        xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(
            conn, xcb_get_window_attributes(conn, children[i]), NULL);
        const int viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        if (viewable && area > largest_area) {
            largest = children[i];
            largest_area = area;
        }
        if (area > best_area && holds_video_window(conn, children[i], mask)) {
            best = children[i];
            best_area = area;
        }
    }
    free(tree);
    return best != XCB_NONE ? best : largest;
}

/* geometry: WxH+X+Y. Returns 0 when no main window was found. */
static int resize_main_window(xcb_connection_t *conn, xcb_screen_t *screen, const char *geometry)
{
    unsigned w, h;
    int x, y;
    if (sscanf(geometry, "%ux%u+%d+%d", &w, &h, &x, &y) != 4)
        return 0;
    const xcb_window_t main_window = find_main_window(conn, screen);
    if (main_window == XCB_NONE)
        return 0;
    const uint32_t values[] = {(uint32_t)x, (uint32_t)y, w, h};
    xcb_configure_window(conn, main_window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(conn);
    return 1;
}

static void write_geometry(xcb_connection_t *conn, xcb_screen_t *screen, const char *path)
{
    FILE *out = path ? fopen(path, "w") : NULL;
    if (!out)
        return;
    dump_video_windows(conn, screen->root, screen->root, out);
    fclose(out);
}

static int is_marker(const uint8_t *px) /* BGRX */
{
    const int b = px[0], g = px[1], r = px[2];
    return r > 215 && g > 120 && g < 200 && b > 160 && b < 240;
}

/* Counts the marker boxes on screen: connected regions of marker samples. */
static int count_markers(xcb_connection_t *conn, xcb_screen_t *screen)
{
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    xcb_get_image_reply_t *img =
        xcb_get_image_reply(conn,
                            xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                          (uint16_t)w, (uint16_t)h, ~0u),
                            NULL);
    if (!img)
        return -1;
    const uint8_t *data = xcb_get_image_data(img);
    const int len = xcb_get_image_data_length(img);
    const int stride = len / h;
    const int gw = w / STEP, gh = h / STEP;
    unsigned char *grid = calloc((size_t)gw * gh, 1);
    int *stack = malloc(sizeof(int) * (size_t)gw * gh);
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx)
            grid[gy * gw + gx] = is_marker(data + (size_t)(gy * STEP) * stride + gx * STEP * 4);
    int regions = 0;
    for (int i = 0; i < gw * gh; ++i) {
        if (grid[i] != 1)
            continue;
        int top = 0, size = 0;
        stack[top++] = i;
        grid[i] = 2;
        while (top) {
            const int c = stack[--top];
            ++size;
            const int cx = c % gw, cy = c / gw;
            const int next[4] = {cx > 0 ? c - 1 : -1, cx < gw - 1 ? c + 1 : -1,
                                 cy > 0 ? c - gw : -1, cy < gh - 1 ? c + gw : -1};
            for (int k = 0; k < 4; ++k)
                if (next[k] >= 0 && grid[next[k]] == 1) {
                    grid[next[k]] = 2;
                    stack[top++] = next[k];
                }
        }
        if (size >= 6)
            ++regions;
    }
    free(stack);
    free(grid);
    free(img);
    return regions;
}

int main(int argc, char **argv)
{
    int cells = 1, poll_ms = 100;
    const char *geometry_out = NULL;
    const char *resize = NULL;
    double duration = 15;
    int i = 1;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "--cells") && i + 1 < argc)
            cells = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--duration") && i + 1 < argc)
            duration = atof(argv[++i]);
        else if (!strcmp(argv[i], "--geometry-out") && i + 1 < argc)
            geometry_out = argv[++i];
        else if (!strcmp(argv[i], "--resize") && i + 1 < argc)
            resize = argv[++i];
        else if (!strcmp(argv[i], "--poll") && i + 1 < argc)
            poll_ms = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--")) {
            ++i;
            break;
        } else
            break;
    }
    if (i >= argc) {
        fprintf(stderr, "usage: measure --cells N --duration S [--poll MS] [--geometry-out FILE] "
                        "[--resize WxH+X+Y] -- COMMAND...\n");
        return 2;
    }
    clock_ticks = (double)sysconf(_SC_CLK_TCK);

    xcb_connection_t *conn = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(conn)) {
        fprintf(stderr, "measure: cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;

    struct timespec wall;
    clock_gettime(CLOCK_REALTIME, &wall);
    const double t0 = now_s();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(argv[i], argv + i);
        perror(argv[i]);
        _exit(127);
    }
    setpgid(child, child);

    double first = -1, all = -1, steady_t = -1, steady_tree = 0, steady_main = 0, resized = -1;
    int seen = 0, exited = 0;
    double next_sample = t0, next_pss = t0 + 1;
    struct timespec steady_wall = {0, 0};
    while (now_s() - t0 < duration) {
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            exited = 1;
            break;
        }
        const double t = now_s();
        if (t >= next_pss) {
            sample_tree_with_pss(child);
            next_sample = t + 0.25;
            next_pss = t + 1;
        } else if (t >= next_sample) {
            sample_tree(child, NULL);
            next_sample = t + 0.25;
        }
        if (all < 0) {
            const int count = count_markers(conn, screen);
            const double tc = now_s() - t0;
            if (count > seen) {
                seen = count;
                fprintf(stderr, "measure: %d picture(s) at %.2f s\n", count, tc);
            }
            if (count > 0 && first < 0)
                first = tc;
            if (count >= cells) {
                all = tc;
            }
        } else if (resize && resized < 0) {
            if (resize_main_window(conn, screen, resize)) {
                resized = now_s() - t0;
                fprintf(stderr, "measure: resized the main window at %.2f s\n", resized);
            } else {
                fprintf(stderr, "measure: no main window to resize\n");
                resize = NULL;
            }
        } else if (steady_t < 0 && now_s() - t0 >= (resized > 0 ? resized : all) + 1.0) {
            sample_tree(child, NULL);
            steady_t = now_s();
            clock_gettime(CLOCK_REALTIME, &steady_wall);
            steady_tree = tree_cpu();
            steady_main = main_cpu(child);
            write_geometry(conn, screen, geometry_out);
        }
        usleep((useconds_t)poll_ms * 1000);
    }
    const double t_end = now_s();
    struct timespec end_wall;
    clock_gettime(CLOCK_REALTIME, &end_wall);
    if (!exited) {
        sample_tree_with_pss(child);
        if (steady_t < 0) /* not every picture came: the cells as they are now */
            write_geometry(conn, screen, geometry_out);
    }
    const double total_tree = tree_cpu(), total_main = main_cpu(child);
    long hwm = 0;
    for (int k = 0; k < n_procs; ++k) {
        hwm += procs[k].hwm_kb;
        fprintf(stderr, "measure: process %d: %.2f s CPU, %ld KiB peak\n", (int)procs[k].pid,
                procs[k].cpu, procs[k].hwm_kb);
    }

    kill(-child, SIGTERM);
    for (int k = 0; k < 30 && waitpid(child, NULL, WNOHANG) == 0; ++k)
        usleep(100000);
    kill(-child, SIGKILL);
    waitpid(child, NULL, 0);

    printf("start_epoch=%ld.%03ld\n", (long)wall.tv_sec, wall.tv_nsec / 1000000);
    printf("end_epoch=%ld.%03ld\n", (long)end_wall.tv_sec, end_wall.tv_nsec / 1000000);
    if (steady_t > 0)
        printf("steady_epoch=%ld.%03ld\n", (long)steady_wall.tv_sec, steady_wall.tv_nsec / 1000000);
    printf("exited_early=%d\n", exited);
    printf("processes=%d\n", n_procs);
    printf("first_picture_s=%.2f\n", first);
    printf("all_pictures_s=%.2f\n", all);
    printf("resized_s=%.2f\n", resized);
    printf("markers_seen=%d\n", seen);
    printf("cpu_tree_s=%.2f\n", total_tree);
    printf("cpu_main_s=%.2f\n", total_main);
    printf("peak_mem_kb=%ld\n", hwm);
    printf("pss_kb=%ld\n", peak_pss_kb);
    if (steady_t > 0 && t_end - steady_t > 1) {
        printf("steady_tree_pct=%.1f\n", 100 * (total_tree - steady_tree) / (t_end - steady_t));
        printf("steady_main_pct=%.2f\n", 100 * (total_main - steady_main) / (t_end - steady_t));
    } else {
        printf("steady_tree_pct=nan\n");
        printf("steady_main_pct=nan\n");
    }
    return 0;
}
