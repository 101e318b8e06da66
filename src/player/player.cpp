#include "player/player.h"

#include "params/constants.h"
#include "player/managers/log_manager.h"
#include "player/managers/video_driver_manager.h"

namespace tesselo {

Player::Player(QWidget *parent) : ManagersManager(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    resize(PLAYER_INITIAL_SIZE);
    fill_tables();
    init();
}

void Player::process_arguments(const QStringList &args)
{
    Q_EMIT arguments_received(args);
}

void Player::fill_tables()
{
    // Creation order. Managers that register commands come before the actions manager, which
    // resolves command references when it is built.
    managers = {
        {QStringLiteral("video_driver"), factory<VideoDriverManager>()},
        {QStringLiteral("log"), factory<LogManager>()},
    };

    // Connection order within each group is the order in which slots run for one signal.
    connections = {};

    // Installation order: Qt offers each event to the filter installed last first.
    event_filters = QStringList();
    global_event_filters = QStringList();
}

} // namespace tesselo
