#pragma once
// The main window: a plain widget whose behaviour lives in its managers.

#include "player/managers_manager.h"

#include <QStringList>

namespace tesselo {

class Player final : public ManagersManager
{
    Q_OBJECT
public:
    explicit Player(QWidget *parent = nullptr);

    // Entry for command-line arguments; handed on as arguments_received.
    void process_arguments(const QStringList &args);

Q_SIGNALS:
    void arguments_received(const QStringList &args);

private:
    void fill_tables();
};

} // namespace tesselo
