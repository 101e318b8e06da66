#pragma once
// Opens the settings dialog and makes changed settings take effect: log levels, the screen-saver
// check and the recent lists at once, a reload of every video for the driver and engine
// options, and a notice for the settings read only at start.

#include "player/manager_base.h"

namespace tesselo {

class SettingsManager final : public ManagerBase
{
    Q_OBJECT
public:
    SettingsManager(Context &context, QWidget *parent);

    CommandMap commands() override;
    // Modal; the changes are compared with the values from before the dialog, so Cancel, or
    // OK after editing a value back, changes nothing.
    void cmd_settings();

Q_SIGNALS:
    void reload();
    // The number of videos playing now, for the screen-saver check under the new setting.
    void set_screensaver(int playing);
    void set_log_level(int level);
    void set_log_level_vlc(int level);
    void set_recent_list_enabled(bool enabled);
    // The cells out of sight stop or resume decoding under the new setting.
    void hidden_stop_decoding_changed();

private:
    QWidget *window() const;
    int playing_count() const;
};

} // namespace tesselo
