#pragma once
// The start-up sequence: worker check, identity, logging, crash hook, application, libVLC, window.

#include "params/constants.h"

#include <QString>
#include <QStringList>

#include <functional>

class QApplication;

namespace tesselo {

class Player;

// Points where a test build's program adds its own behaviour (failures on demand, dialogs closed
// and reported); the program users run sets none.
struct StartupHooks
{
    std::function<void()> before_application;             // may throw, as a failing start would
    std::function<void(QApplication *)> application_made; // before libVLC is loaded
    std::function<void(Player *)> window_made;            // before the window shows
    std::function<void()> before_event_loop;              // the arguments are processed
};
void set_startup_hooks(StartupHooks hooks);

int program_main(int argc, char **argv);

void init_app_env();
// The Qt platform to use instead of `platform` (QT_QPA_PLATFORM) for `driver`: Qt's wayland
// platform cannot embed another process's native window, XWayland can. Empty: keep it.
QString platform_for_driver(const QString &platform, VideoDriver driver, bool has_x_server);
// Paths relative to this start's working directory made absolute; URLs and absolute paths as
// they are.
QStringList absolute_arguments(const QStringList &arguments);
// Ends the process (code 0) when the setting asks for one instance and a running one took the
// command line.
void exit_if_delegated(int argc, char **argv);
int run_app(int argc, char **argv);
QApplication *init_app(int &argc, char **argv);
void init_resources();
void switch_icon_theme();
void init_icon(QApplication *app);
void init_translator(QApplication *app);

} // namespace tesselo
