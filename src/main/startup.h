#pragma once
// The start-up sequence: worker check, identity, logging, crash hook, application, libVLC, window.

#include <QString>

class QApplication;

namespace tesselo {

int program_main(int argc, char **argv);

void init_app_env();
int run_app(int argc, char **argv);
QApplication *init_app(int &argc, char **argv);
void init_resources();
void switch_icon_theme();
void init_icon(QApplication *app);
void init_translator(QApplication *app);

} // namespace tesselo
