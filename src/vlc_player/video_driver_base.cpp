/*
 * Names the logger on first use, not at construction, when metaObject() would still report a base
 * class.
 */
#include "vlc_player/video_driver_base.h"

namespace tesselo {

const Logger &VLCVideoDriver::logger() const
{
    if (!m_logger) {
        // Drops the namespace: "a::B" gives "B". Without a colon lastIndexOf returns -1, and the
        // whole name is kept.
        QString name = QString::fromLatin1(metaObject()->className());
        m_logger.emplace(name.mid(name.lastIndexOf(QLatin1Char(':')) + 1));
    }
    return *m_logger;
}

} // namespace tesselo
