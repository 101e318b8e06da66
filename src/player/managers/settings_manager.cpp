/*
 * Runs the settings dialog and turns its outcome into signals and notices. The stored values are
 * copied before the dialog opens, and once it has closed the store is flushed and compared with
 * that copy key by key. Settings that can apply at once go out as signals of their own. The two
 * key tables cover the rest: one leads to a restart notice, the other to a reload, which is
 * emitted last.
 */
#include "player/managers/settings_manager.h"

#include "dialogs/custom_message_box.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "widgets/settings_dialog.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QWidget>
#include <map>

namespace tesselo {

namespace {

// Read only at start: the user is told to restart.
const char *const RESTART_KEYS[] = {
    keys::player_language.name, keys::logging_log_limit_backups.name, keys::player_stay_on_top.name,
    keys::logging_log_limit.name, keys::logging_log_limit_size.name};
// Taken by new players only: every video is reloaded.
const char *const RELOAD_KEYS[] = {
    keys::internal_opaque_hw_overlay.name, keys::misc_vlc_options.name,
    keys::internal_fake_overlay_invisibility.name, keys::player_video_driver.name,
    keys::player_video_driver_players.name};

} // namespace

SettingsManager::SettingsManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{}

CommandMap SettingsManager::commands()
{
    return {{QStringLiteral("settings"), [this](const QVariantList &) {
                 cmd_settings();
                 return QVariant();
             }}};
}

QWidget *SettingsManager::window() const
{
    return qobject_cast<QWidget *>(parent());
}

int SettingsManager::playing_count() const
{
    int count = 0;
    // The null test on the parameters must stay ahead of the pause test, which dereferences them.
    // Two playing blocks, a paused one and one not yet initialized give 2.
    for (const VideoBlock *b : *context().value(ctx::video_blocks))
        if (b->is_video_initialized() && b->video_params() && !b->video_params()->is_paused)
            ++count;
    return count;
}

void SettingsManager::cmd_settings()
{
    std::map<QString, SettingValue> before;
    for (auto &[key, value] : Settings().get_all())
        before.emplace(key, std::move(value));
    {
        // The result of the dialog is ignored, as only the comparison below decides what changed.
        // The scope destroys the dialog before the store is flushed and compared.
        SettingsDialog dialog(window());
        dialog.exec();
    }
    SettingsStore &store = Settings();
    // What the dialog wrote reaches the file now, or the user hears that it did not (the changes
    // still apply to this session).
    if (!store.sync())
        commands_registry().run(QStringLiteral("error"),
                                {translate("Error", "Cannot save the settings!") +
                                 QStringLiteral("\n\n") + store.path()});
    // A key missing from the copy makes at() throw std::out_of_range, so each key tested here must
    // be one that get_all() returns.
    auto changed = [&](const char *key) {
        const QString name = QString::fromLatin1(key);
        return !(store.get(name) == before.at(name));
    };

    if (changed(keys::logging_log_level.name))
        Q_EMIT set_log_level(store.get(keys::logging_log_level));
    if (changed(keys::logging_log_level_vlc.name))
        Q_EMIT set_log_level_vlc(store.get(keys::logging_log_level_vlc));
    // The count is sent rather than the switch, because ScreensaverManager::screensaver_check
    // reads the switch itself.
    if (changed(keys::player_inhibit_screensaver.name))
        Q_EMIT set_screensaver(playing_count());
    if (changed(keys::player_recent_list_enabled.name))
        Q_EMIT set_recent_list_enabled(store.get(keys::player_recent_list_enabled));
    if (changed(keys::player_hidden_stop_decoding.name))
        Q_EMIT hidden_stop_decoding_changed();

    if (std::any_of(std::begin(RESTART_KEYS), std::end(RESTART_KEYS), changed)) {
        const char *context = "Dialog - Settings apply restart";
        QCustomMessageBox::information(
            window(), translate(context, "Settings", "Header"),
            translate(context, "Restart is required for the new settings to take effect."));
    }
    // However many of these keys changed, one reload is emitted.
    if (std::any_of(std::begin(RELOAD_KEYS), std::end(RELOAD_KEYS), changed))
        Q_EMIT reload();
}

} // namespace tesselo
