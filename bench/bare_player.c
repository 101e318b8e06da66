/* The benchmark's reference: plays each clip in its own X11 window with plain libVLC, the way
 * Tesselo's workers do (one instance, a media list player per clip in repeat mode, muted, drawn
 * into the given window), with nothing else around it.
 *
 *   bare_player [--log FILE] [--level L] [--vlc-opt OPT]... WxH+X+Y CLIP [WxH+X+Y CLIP]...
 *
 * --level uses Tesselo's numbers (10 debug, 20 info, 30 warning, 40 error): libVLC messages at
 * or above it go to FILE, one a line, in the form of Tesselo's log ("2026-12-15 12:00:00,123
 * (pid) | VLC | WARNING | module: text"), so that the benchmark reads both logs alike. Runs until
 * SIGTERM or SIGINT. */
#include <vlc/vlc.h>
#include <xcb/xcb.h>

#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Both limits size fixed arrays in main, so clips[i], geometry[i], windows[i] and list_players[i]
   always belong together; a 65th clip ends in the usage message. */
#define MAX_CLIPS 64
#define MAX_OPTS 64

static FILE *log_file;
/* Above the highest mapped level (40), so nothing is logged until --level lowers it, even when
   --log names a file. */
static int log_level = 51;
/* libVLC logs from several threads; the lock keeps the write and the flush of one message
   together. */
static pthread_mutex_t log_mutex = PTHREAD_MUTEX_INITIALIZER;
static volatile sig_atomic_t stop_requested;

static const char *level_name(int mapped)
{
    switch (mapped) {
    case 10:
        return "DEBUG";
    case 20:
        return "INFO";
    case 30:
        return "WARNING";
    default:
        return "ERROR";
    }
}

/* Maps libVLC's levels to the numbers --level uses, so that log_cb can compare the two; whatever
   is not debug, notice or warning counts as an error. */
static int map_level(int level)
{
    switch (level) {
    case LIBVLC_DEBUG:
        return 10;
    case LIBVLC_NOTICE:
        return 20;
    case LIBVLC_WARNING:
        return 30;
    default:
        return 40;
    }
}

static void log_cb(void *data, int level, const libvlc_log_t *ctx, const char *fmt, va_list args)
{
    (void)data;
    const int mapped = map_level(level);
    /* With --level 30 a notice (20) is dropped here, before any formatting, and a warning (30)
       passes. */
    if (!log_file || mapped < log_level)
        return;
    const char *module = NULL, *file = NULL;
    unsigned line = 0;
    libvlc_log_get_context(ctx, &module, &file, &line);
    char text[1024];
    /* Text beyond 1023 bytes is cut off. */
    vsnprintf(text, sizeof text, fmt, args);
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm tm;
    localtime_r(&ts.tv_sec, &tm);
    char stamp[32];
    strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    pthread_mutex_lock(&log_mutex);
    /* Nanoseconds are cut to whole milliseconds and padded to three digits: 5200000 ns prints as
       005. */
    fprintf(log_file, "%s,%03ld (%d) | VLC | %s | %s: %s\n", stamp, ts.tv_nsec / 1000000,
            (int)getpid(), level_name(mapped), module ? module : "", text);
    /* Flushed for each message, so that lines already logged survive if the process is killed. */
    fflush(log_file);
    pthread_mutex_unlock(&log_mutex);
}

static void on_signal(int sig)
{
    (void)sig;
    /* A handler may do very little safely, so it only sets the flag; main does the releasing. */
    stop_requested = 1;
}

/* Returns 2 for wrong arguments, 1 when the log file, the display or libVLC cannot be opened, and
   0 after a stop signal. */
int main(int argc, char **argv)
{
    const char *opts[MAX_OPTS];
    int n_opts = 0;
    const char *geometry[MAX_CLIPS], *clips[MAX_CLIPS];
    int n_clips = 0;
    const char *log_path = NULL;

    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--log") && i + 1 < argc) {
            log_path = argv[++i];
        } else if (!strcmp(argv[i], "--level") && i + 1 < argc) {
            log_level = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--vlc-opt") && i + 1 < argc) {
            if (n_opts < MAX_OPTS)
                opts[n_opts++] = argv[++i];
        } else if (i + 1 < argc && n_clips < MAX_CLIPS) {
            geometry[n_clips] = argv[i];
            clips[n_clips++] = argv[++i];
        } else {
            fprintf(stderr,
                    "usage: %s [--log FILE] [--level L] [--vlc-opt OPT]... "
                    "WxH+X+Y CLIP...\n",
                    argv[0]);
            return 2;
        }
    }
    if (n_clips == 0) {
        fprintf(stderr, "bare_player: no clips\n");
        return 2;
    }
    if (log_path && !(log_file = fopen(log_path, "w"))) {
        perror(log_path);
        return 1;
    }

    xcb_connection_t *conn = xcb_connect(NULL, NULL);
    /* xcb_connect returns a connection object even on failure, so the error has to be asked for. */
    if (xcb_connection_has_error(conn)) {
        fprintf(stderr, "bare_player: cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    xcb_window_t windows[MAX_CLIPS];
    for (int i = 0; i < n_clips; ++i) {
        unsigned w = 0, h = 0;
        int x = 0, y = 0;
        /* All four numbers are required: 640x360+10+20 passes, 640x360 yields only two and is
           refused. X does not allow windows of zero width or height. */
        if (sscanf(geometry[i], "%ux%u+%d+%d", &w, &h, &x, &y) != 4 || !w || !h) {
            fprintf(stderr, "bare_player: bad geometry %s\n", geometry[i]);
            return 2;
        }
        windows[i] = xcb_generate_id(conn);
        /* The values must follow the order of the mask bits, background pixel first. Override
           redirect keeps a window manager from moving or framing the window, so it stays at the
           given geometry. */
        const uint32_t values[] = {screen->black_pixel, 1 /* override redirect */};
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, windows[i], screen->root, (int16_t)x,
                          (int16_t)y, (uint16_t)w, (uint16_t)h, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                          values);
        xcb_map_window(conn, windows[i]);
    }
    /* libVLC draws over its own X connection, so the window requests must not linger in this one's
       buffer. */
    xcb_flush(conn);

    libvlc_instance_t *vlc = libvlc_new(n_opts, opts);
    if (!vlc) {
        fprintf(stderr, "bare_player: libVLC failed to initialize\n");
        return 1;
    }
    /* Set before any player exists so that their messages are caught; those from libvlc_new itself
       are not. */
    libvlc_log_set(vlc, log_cb, NULL);

    libvlc_media_list_player_t *list_players[MAX_CLIPS];
    for (int i = 0; i < n_clips; ++i) {
        libvlc_media_list_player_t *lp = libvlc_media_list_player_new(vlc);
        libvlc_media_list_player_set_playback_mode(lp, libvlc_playback_mode_repeat);
        libvlc_media_player_t *mp = libvlc_media_list_player_get_media_player(lp);
        libvlc_audio_set_mute(mp, 1);
        libvlc_video_set_mouse_input(mp, 0);
        libvlc_video_set_key_input(mp, 0);
        /* The window has to be set before playback starts, or libVLC would open one of its own. */
        libvlc_media_player_set_xwindow(mp, windows[i]);
        libvlc_media_t *media = libvlc_media_new_path(vlc, clips[i]);
        libvlc_media_list_t *list = libvlc_media_list_new(vlc);
        libvlc_media_list_add_media(list, media);
        /* The list holds its own reference to the media, as the player does to the list, so the
           local ones can be dropped. */
        libvlc_media_release(media);
        libvlc_media_list_player_set_media_list(lp, list);
        libvlc_media_list_release(list);
        libvlc_media_list_player_play_item_at_index(lp, 0);
        libvlc_media_player_release(mp); /* get_media_player took a reference */
        list_players[i] = lp;
    }

    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_signal;
    sigaction(SIGTERM, &sa, NULL);
    sigaction(SIGINT, &sa, NULL);
    /* pause returns once a handler has run, and the flag then ends the loop. */
    while (!stop_requested)
        pause();

    /* Players go before the instance they were made from, and the log callback is unset before its
       file is closed. The windows last until the disconnect, after playback has stopped using
       them. */
    for (int i = 0; i < n_clips; ++i)
        libvlc_media_list_player_release(list_players[i]);
    libvlc_log_unset(vlc);
    libvlc_release(vlc);
    xcb_disconnect(conn);
    if (log_file)
        fclose(log_file);
    return 0;
}
