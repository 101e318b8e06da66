#pragma once
// The start-up sequence: worker check, identity, logging, crash hook, application, libVLC, window.

#include <QString>
#include <QStringList>

class QApplication;

namespace tesselo {

int program_main(int argc, char **argv);

void init_app_env();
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
