#pragma once
// Adds videos from the file dialog, the add-URLs dialog and the clipboard.

#include "models/video.h"
#include "player/manager_base.h"

#include <QStringList>

namespace tesselo {

// The file dialog's filters in order: "Media", "Video", "Audio" with their sorted extensions,
// then "All (*.*)".
QStringList add_files_name_filters();

class AddVideosManager final : public ManagerBase
{
    Q_OBJECT
public:
    AddVideosManager(Context &context, QWidget *parent);

    CommandMap commands() override;

    void add_videos();
    void add_urls();
    void add_from_clipboard();
    bool is_clipboard_full() const;

Q_SIGNALS:
    void videos_added(const tesselo::VideoList &videos);
    void error(const QString &text);

private:
    QWidget *window() const;
};

} // namespace tesselo
